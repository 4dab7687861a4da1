/*
 * Provides the Undo and Redo actions over a QUndoStack that the map editor feeds. Each stepDone
 * the editor emits becomes a step holding the editor's state before and after; undo and redo hand
 * one of those states back to the editor's RestoreState. The stack keeps at most kSteps steps.
 * Every index change of the stack and every SetEnabled call re-derives both actions' enabled state
 * and their texts.
 */
#include "maps/MapUndo.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoStack>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MapUndo)
};
} // namespace

namespace {
// One step: the editor's state before and after it.  The step has happened
// when it is pushed, so the first redo does nothing.
class TMapStep : public QUndoCommand {
public:
    TMapStep(TMapEditor &editor, const QString &text, const TEditorState &before, const TEditorState &after)
        : QUndoCommand(text), editor_(editor), before_(before), after_(after)
    {
    }
    void undo() override { editor_.RestoreState(before_); }
    // QUndoStack::push calls redo at once. done_ starts true so that this first call changes
    // nothing, since the editor already holds the after state; from then on each redo restores it.
    void redo() override
    {
        if (!done_)
            editor_.RestoreState(after_);
        done_ = false;
    }

private:
    TMapEditor &editor_;
    TEditorState before_, after_;
    bool done_ = true;
};
} // namespace

TMapUndo::TMapUndo(TMapEditor &editor, QObject *parent) : QObject(parent), editor_(editor), stack_(new QUndoStack(this))
{
    // Older steps beyond the limit are dropped from the bottom of the stack as new ones are
    // pushed.
    stack_->setUndoLimit(kSteps);
    UndoAction = new QAction(Text::tr("Undo"), this);
    UndoAction->setObjectName(QStringLiteral("miUndo"));
    UndoAction->setShortcut(QKeySequence::Undo);
    RedoAction = new QAction(Text::tr("Redo"), this);
    RedoAction->setObjectName(QStringLiteral("miRedo"));
    // Redo gets two shortcuts, Ctrl+Shift+Z and Ctrl+Y, rather than a single standard key
    // sequence.
    RedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(UndoAction, &QAction::triggered, stack_, &QUndoStack::undo);
    connect(RedoAction, &QAction::triggered, stack_, &QUndoStack::redo);
    connect(stack_, &QUndoStack::indexChanged, this, &TMapUndo::update);
    connect(&editor_, &TMapEditor::stepDone, this,
            [this](const QString &text, const TEditorState &before, const TEditorState &after) {
                stack_->push(new TMapStep(editor_, text, before, after));
            });
    update();
}

void TMapUndo::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    update();
}

void TMapUndo::update()
{
    // An action is enabled only when SetEnabled allowed it and the stack has a step that way. The
    // text carries the step's name, e.g. "Undo Store Map in File" after a save, and falls back to
    // plain "Undo" or "Redo".
    UndoAction->setEnabled(enabled_ && stack_->canUndo());
    RedoAction->setEnabled(enabled_ && stack_->canRedo());
    UndoAction->setText(stack_->canUndo() ? Text::tr("Undo %1").arg(stack_->undoText()) : Text::tr("Undo"));
    RedoAction->setText(stack_->canRedo() ? Text::tr("Redo %1").arg(stack_->redoText()) : Text::tr("Redo"));
}

} // namespace zembrik
