/*
 * Renders chart list items as rich text and passes the note cells' drag, drop, focus and key
 * events to the handlers hooked into TNoteCellHooks. TTaggedItemDelegate turns an item's tagged
 * text into HTML with TaggedToRichText and makes its fixed colours readable on the list's
 * background. It keeps each laid-out QTextDocument in a cache keyed by everything the layout
 * depends on, so paint and sizeHint reuse one layout. SetupChartList prepares a list for that
 * delegate and for copy-only drags. The cells' filter answers a drag only when DragOver accepts
 * its source, and it asks DragOver again before calling DragDrop.
 */
#include "charts/ChartWidgets.h"

#include "charts/TaggedText.h"
#include "shell/WidgetBuild.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

namespace zembrik {

namespace {

// The tags' fixed colours, made readable on the given background.
QString readableColours(QString html, const QColor &background)
{
    // Only six-digit hex colours match. Capture 1 is the '#rrggbb' part, so the replacement leaves
    // 'color:' where it is.
    static const QRegularExpression colour(QStringLiteral("color:(#[0-9a-fA-F]{6})"));
    QRegularExpressionMatchIterator it = colour.globalMatch(html);
    QList<QRegularExpressionMatch> found;
    while (it.hasNext())
        found.prepend(it.next());
    for (const QRegularExpressionMatch &m : found) // from the end: the offsets stay valid
        html.replace(m.capturedStart(1), m.capturedLength(1),
                     build::readableOn(QColor(m.captured(1)), background).name());
    return html;
}

} // namespace

QTextDocument *TTaggedItemDelegate::document(const QStyleOptionViewItem &option, const QModelIndex &index, int width,
                                             bool colours) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const QColor background = option.palette.color(QPalette::Base);
    // The key holds every input of the layout, then the text: width 200, coloured, a font key and
    // the background #f0f0f0 give '200|1|<font key>|#f0f0f0|' followed by the item's text.
    const QString key =
        QStringLiteral("%1|%2|%3|%4|").arg(width).arg(colours ? 1 : 0).arg(option.font.key(), background.name()) + text;
    if (QTextDocument *doc = layouts_.object(key))
        return doc;
    // The cache owns the document and deletes it on eviction, so callers use the returned pointer
    // at once and do not keep it.
    auto *doc = new QTextDocument;
    doc->setDefaultFont(option.font);
    doc->setDocumentMargin(1);
    doc->setHtml(readableColours(TaggedToRichText(text, colours), background));
    doc->setTextWidth(width);
    doc->size(); // laid out now, once
    ++layoutsMade_;
    layouts_.insert(key, doc);
    return doc;
}

void TTaggedItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // With the text cleared, the style draws only the background, selection and focus frame; the
    // rich text is drawn over them below.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool selected = opt.state & QStyle::State_Selected;
    // A rect without width falls back to the widget's width; with neither, -1 lays the text out
    // without wrapping.
    const int width = option.rect.width() > 0 ? option.rect.width() : widget ? widget->width() : -1;
    QTextDocument *doc = document(option, index, width, !selected); // a selected item in one colour
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette = opt.palette;
    // A selected item's one colour is the palette's HighlightedText.
    ctx.palette.setColor(QPalette::Text, opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->setClipRect(option.rect.translated(-option.rect.topLeft()));
    doc->documentLayout()->draw(painter, ctx);
    painter->restore();
}

QSize TTaggedItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    int width = option.rect.width() > 0 ? option.rect.width() : option.widget ? option.widget->width() : -1;
    // In an item view the viewport's width is used, so items wrap to the visible width of the
    // list.
    if (auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        width = view->viewport()->width();
    const QTextDocument *doc = document(option, index, width, true);
    return QSize(int(doc->idealWidth()), int(doc->size().height()));
}

void SetupChartList(QListWidget *list, bool drags)
{
    list->setItemDelegate(new TTaggedItemDelegate(list));
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(false);
    // The page's (or dialog's) colour instead of the edit colour.
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    list->setPalette(pal);
    if (drags) {
        list->setDragEnabled(true);
        list->setDragDropMode(QAbstractItemView::DragOnly);
        list->setDefaultDropAction(Qt::CopyAction);
    }
}

void SetChartItems(QListWidget *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
}

QStringList ChartItems(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

void SetTaggedText(QLabel *label, const QString &tagged)
{
    label->setTextFormat(Qt::RichText);
    label->setText(readableColours(TaggedToRichText(tagged), label->palette().color(label->backgroundRole())));
}

void TNoteCellHooks::Install(QLineEdit *cell)
{
    // Without accepting drops the cell would receive no drag events for the filter to see.
    cell->setAcceptDrops(true);
    cell->installEventFilter(this);
}

bool TNoteCellHooks::eventFilter(QObject *watched, QEvent *event)
{
    auto *cell = qobject_cast<QLineEdit *>(watched);
    if (!cell)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *e = static_cast<QDragMoveEvent *>(event);
        // Always a copy: a move would take the entry out of its chart.
        if (DragOver && DragOver(cell, e->source())) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else
            e->ignore();
        return true; // the cell's own text drop never runs
    }
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        // DragOver is asked again on the drop, so a source it refuses at release is not taken.
        if (DragOver && DragOver(cell, e->source())) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
            if (DragDrop)
                DragDrop(cell, e->source());
        } else {
            e->ignore();
        }
        return true;
    }
    case QEvent::FocusIn: {
        // Entering the cell, not the window coming back to the front.
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        if (Enter && why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            Enter(cell);
        // False, so the cell still takes the focus itself after Enter has run.
        return false;
    }
    case QEvent::KeyPress: {
        auto *e = static_cast<QKeyEvent *>(event);
        // Without a KeyPress hook every key reaches the cell.
        return KeyPress && KeyPress(cell, e->key(), e->modifiers());
    }
    default:
        return false;
    }
}

} // namespace zembrik
