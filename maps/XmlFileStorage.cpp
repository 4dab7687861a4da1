/*
 * Keeps an XML document as a tree of named nodes addressed by backslash-separated paths, and reads
 * and writes it as a file. SetFileName resets the tree and, when asked, reads the file and hands
 * its bytes to Parse, which picks the character set, builds the tree with QXmlStreamReader and
 * keeps the declaration and plain-ASCII prolog items. Lookups, writes and deletions go through
 * resolve, which maps a path onto nodes and can create the missing ones. A write that is carried
 * out marks the document modified and flushes when auto flush is on and no update is open. Flush
 * serializes the declaration, prolog and tree, and saves the file atomically unless the result has
 * grown too far past what was read.
 */
#include "maps/XmlFileStorage.h"

#include "Modules/GeneralLib.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

namespace zembrik {

namespace {
// The translation context of this file's texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(XmlFileStorage)
};
} // namespace

// A node is written either with its children or with its text value, never both: writeNode prefers
// the children, resolve clears a node's value when it gains a child, and writeValue drops the
// children when it sets a value.
struct XmlFileStorage::Node {
    QString name;
    QString value;
    std::vector<std::unique_ptr<Node>> children;

    // The first child of a name, without regard to letter case.  Long
    // lists (a custom chart of many entries) get an index, so that writing
    // n entries stays linear.
    Node *child(const QString &n) const
    {
        // Below kIndexFrom children, a case-insensitive scan is used. From 16 children on, the
        // index is built on the first lookup, extended by add and dropped by any removal.
        if (children.size() < kIndexFrom) {
            for (const auto &c : children)
                if (c->name.compare(n, Qt::CaseInsensitive) == 0)
                    return c.get();
            return nullptr;
        }
        if (index.isEmpty())
            for (const auto &c : children)
                emplaceFirst(c.get());
        // Keys are case-folded to match the scan's case-insensitive comparison. When two children
        // fold to the same name, the earlier one stays in the index, just as the scan would find
        // it first.
        return index.value(n.toCaseFolded(), nullptr);
    }
    Node *add(std::unique_ptr<Node> c)
    {
        Node *p = c.get();
        // Only an index that is already built is extended. An empty one is rebuilt from all
        // children on the next lookup, this child among them.
        if (!index.isEmpty())
            emplaceFirst(p);
        children.push_back(std::move(c));
        return p;
    }
    bool removeChild(const Node *c)
    {
        for (auto it = children.begin(); it != children.end(); ++it)
            if (it->get() == c) {
                children.erase(it);
                // The removed child may be the one an index entry points to, or may uncover a
                // later child of the same name, so the whole index is dropped and rebuilt when
                // next needed.
                index.clear();
                return true;
            }
        return false;
    }
    void clearChildren()
    {
        children.clear();
        index.clear();
    }

    // The first child of a name keeps its place in the index.
    void emplaceFirst(Node *c) const
    {
        const QString key = c->name.toCaseFolded();
        if (!index.contains(key))
            index.insert(key, c);
    }

    static constexpr size_t kIndexFrom = 16;
    // mutable so that the const lookup can build the index on demand.
    mutable QHash<QString, Node *> index;
};

namespace {

const char *const kCodePage = "windows-1252"; // our 8-bit code page, as on Windows
// A document written back after a read stays within this many times the
// size read (plus room for what the program itself wrote): "é" as "&#xe9;"
// is six times its byte, and our indentation adds the rest.
constexpr qint64 kMaxGrowth = 8;
const QString kCodePageName = QStringLiteral("Windows-1252");

// Characters XML 1.0 does not allow even as references travel through the
// parser as private-use characters.
constexpr char16_t kControlBase = 0xE000;

// Falls back to Latin-1 when Qt offers no converter for the code page, so reading still gives one
// character per byte.
QString decode8Bit(const QByteArray &bytes)
{
    QStringDecoder d(kCodePage);
    if (!d.isValid())
        return QString::fromLatin1(bytes);
    return d.decode(bytes);
}

QByteArray encode8Bit(const QString &text)
{
    QStringEncoder e(kCodePage, QStringConverter::Flag::Stateless);
    if (!e.isValid())
        return text.toLatin1();
    QByteArray out;
    // ASCII is copied as is. Each other character is encoded on its own with a fresh encoder, so a
    // character outside the code page, such as "Ж", becomes a single "?" rather than Qt's
    // replacement or a multi-byte sequence.
    out.reserve(text.size());
    // Character by character, so that what the code page lacks becomes "?".
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        QStringEncoder one(kCodePage);
        const QByteArray b = one.encode(QString(c));
        out.append(one.hasError() || b.size() != 1 ? QByteArray("?") : b);
    }
    return out;
}

// UTF-8 and UTF-16 are accepted outright, because Serialize writes those itself with a byte-order
// mark. Any other set must turn a probe of the declaration's and markup's ASCII characters into
// exactly the same ASCII bytes.
bool asciiCompatible(const QString &encoding)
{
    const QString lower = encoding.toLower();
    if (lower == QLatin1String("utf-8") || lower == QLatin1String("utf8") || lower.startsWith(QLatin1String("utf-16")))
        return true;
    QStringEncoder e(encoding.toLatin1().constData());
    if (!e.isValid())
        return false;
    static const QString probe = QStringLiteral("<?xml version=\"1.0\"?>\r\n</AZaz09_-.:&#;>");
    return e.encode(probe) == probe.toLatin1() && !e.hasError();
}

// Prolog items are written back as read, so only plain ASCII ones are kept.
bool plainAscii(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Tab, newline and carriage return are the only control characters allowed, and anything
        // from 0x7F up is refused.
        if (u > 0x7E || (u < 0x20 && u != '\t' && u != '\n' && u != '\r'))
            return false;
    }
    return true;
}

bool illegalControl(uint v)
{
    // The C0 controls other than tab, newline and carriage return.
    return v <= 0x08 || v == 0x0B || v == 0x0C || (v >= 0x0E && v <= 0x1F);
}

// Rewrites only references to those controls, such as "&#1;" or "&#x1f;", as the character
// kControlBase plus the value, so QXmlStreamReader accepts the text. All other references are left
// for the parser to resolve.
QString protectControlRefs(const QString &text)
{
    static const QRegularExpression ref(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
    QString out;
    qsizetype last = 0;
    auto it = ref.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString digits = m.captured(1);
        bool ok = false;
        const uint v = digits.startsWith(QLatin1Char('x')) ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
        // A number too large for uint fails toUInt and stays in the text as written.
        if (!ok || !illegalControl(v))
            continue;
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QChar(char16_t(kControlBase + v));
        last = m.capturedEnd();
    }
    // last stays 0 only when nothing was replaced, because any replaced reference ends after
    // position 0.
    if (last == 0)
        return text;
    out += QStringView(text).mid(last);
    return out;
}

// References carry Windows-1252 bytes: turn them back into those characters.
QString decodeValue(const QString &parsed)
{
    // Reverses protectControlRefs for the first 0x20 private-use characters. It also maps
    // characters 0x80–0x9F back to the code page's characters: EncodeText writes those bytes as
    // references, and the parser turns the references into these code points.
    QString out = parsed;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= kControlBase && u < kControlBase + 0x20)
            c = QChar(char16_t(u - kControlBase));
        else if (u >= 0x80 && u <= 0x9F)
            c = decode8Bit(QByteArray(1, char(u))).at(0);
    }
    return out;
}

// Values may be in double or single quotes. captured(2) is null only when the single-quoted branch
// matched, so an empty double-quoted value stays empty rather than taking captured(3).
QList<QPair<QString, QString>> parseAttributes(const QString &declarationBody)
{
    static const QRegularExpression attr(
        QStringLiteral("([A-Za-z_:][-A-Za-z0-9_.:]*)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    QList<QPair<QString, QString>> list;
    auto it = attr.globalMatch(declarationBody);
    while (it.hasNext()) {
        const auto m = it.next();
        list.append({m.captured(1), m.captured(2).isNull() ? m.captured(3) : m.captured(2)});
    }
    return list;
}

// Names compare case-sensitively and the first match wins. A missing name gives a null string.
QString attribute(const QList<QPair<QString, QString>> &list, const QString &name)
{
    for (const auto &a : list)
        if (a.first == name)
            return a.second;
    return {};
}

bool hasAttribute(const QList<QPair<QString, QString>> &list, const QString &name)
{
    for (const auto &a : list)
        if (a.first == name)
            return true;
    return false;
}

// Indents two spaces per level and ends every line with CR LF. A node with children writes only
// those children, and a node with neither children nor value becomes an empty element such as
// "<Outputs/>".
void writeNode(const XmlFileStorage::Node &node, int level, QString &out)
{
    const QString indent(2 * level, QLatin1Char(' '));
    if (!node.children.empty()) {
        out += indent + QLatin1Char('<') + node.name + QStringLiteral(">\r\n");
        for (const auto &c : node.children)
            writeNode(*c, level + 1, out);
        out += indent + QStringLiteral("</") + node.name + QStringLiteral(">\r\n");
    } else if (node.value.isEmpty()) {
        out += indent + QLatin1Char('<') + node.name + QStringLiteral("/>\r\n");
    } else {
        out += indent + QLatin1Char('<') + node.name + QLatin1Char('>') + XmlFileStorage::EncodeText(node.value) +
               QStringLiteral("</") + node.name + QStringLiteral(">\r\n");
    }
}

} // namespace

// A root name with white space makes LegalName throw EStoreError.
XmlFileStorage::XmlFileStorage(const QString &rootName)
    : root_(std::make_unique<Node>()), rootName_(LegalName(rootName))
{
    root_->name = rootName_;
    readEncoding_ = kCodePageName;
}

XmlFileStorage::~XmlFileStorage() = default;

QString XmlFileStorage::DocumentRootName() const
{
    // root_ is null after Close until SetRootName or SetFileName builds a new tree.
    return root_ ? root_->name : QString();
}

void XmlFileStorage::SetRootName(const QString &name)
{
    rootName_ = LegalName(name);
    if (!root_)
        root_ = std::make_unique<Node>();
    root_->name = rootName_;
}

// White space throws. Any other character outside ASCII letters, digits and "_-.:" becomes "_", so
// "Map 1" throws while "Map/1" gives "Map_1".
QString XmlFileStorage::LegalName(const QString &part)
{
    QString out;
    out.reserve(part.size());
    for (QChar c : part) {
        if (c.isSpace())
            throw EStoreError(Text::tr("The name \"%1\" contains white space.").arg(part));
        const char16_t u = c.unicode();
        const bool legal = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' ||
                           u == '-' || u == '.' || u == ':';
        out += legal ? c : QLatin1Char('_');
    }
    return out;
}

// Works on the code page's bytes, not on characters: the five markup characters become entities,
// and bytes from 0x80 up or disallowed controls become hex references. Every other byte is copied
// as is.
QString XmlFileStorage::EncodeText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const char byte : encode8Bit(text)) {
        const auto b = static_cast<unsigned char>(byte);
        switch (b) {
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '\'':
            out += QStringLiteral("&apos;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        default:
            // Width 2 with zero fill, so a byte 0x01 is written as "&#x01;".
            if (b >= 0x80 || illegalControl(b))
                out += QStringLiteral("&#x%1;").arg(uint(b), 2, 16, QLatin1Char('0'));
            else
                out += QLatin1Char(byte);
        }
    }
    return out;
}

// Splits on backslashes, dropping empty parts and ".". Each ".." removes the part before it, and
// one at the start is dropped: "a\\..\\..\\b" gives ["b"].
QStringList XmlFileStorage::SplitPath(const QString &path)
{
    QStringList parts;
    for (const QString &p : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("."))
            continue;
        if (p == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(p);
    }
    return parts;
}

void XmlFileStorage::SetFileName(const QString &fileName, bool read)
{
    QString name = fileName;
    // Only a name without any suffix gets ".xml". A name with a suffix is kept as given.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".xml");
    fileName_ = name;
    readOnly_ = false;
    // Everything from before is dropped first, so a read that is refused or fails leaves an empty
    // document under the new name.
    root_ = std::make_unique<Node>();
    root_->name = rootName_;
    declaration_.clear();
    hadDeclaration_ = false;
    prolog_.clear();
    readEncoding_ = kCodePageName;
    // -1 means nothing was read, which turns off the growth check in Flush.
    readBytes_ = -1;
    modified_ = false;
    if (!read)
        return;
    QByteArray bytes;
    QString why;
    // A missing plain file is simply a new, empty document. An unreadable, non-regular or
    // oversized file throws.
    switch (ReadRegularFile(name, MaxFileBytes, &bytes, &why)) {
    case TReadRefusal::None:
        break;
    case TReadRefusal::Missing:
        if (!QFileInfo(name).isSymLink())
            return;
        // A dangling link is not a missing file: writing would replace it.
        throw EStoreError(Text::tr("%1: a link to a file that does not exist").arg(name), true);
    case TReadRefusal::Unreadable:
        throw EStoreError(why);
    case TReadRefusal::NotRegular:
    case TReadRefusal::TooLarge:
        throw EStoreError(why, true);
    }
    try {
        // Parse replaces the tree only when it succeeds. Its errors are prefixed here with the
        // file name.
        Parse(bytes);
    } catch (const EStoreError &e) {
        throw EStoreError(QStringLiteral("%1: %2").arg(name, e.message()));
    }
    readBytes_ = bytes.size();
    // Marked read-only: no write permission for its owner, which holds for
    // root as well, or not writable by us.
    const QFileInfo info(name);
    readOnly_ = !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
}

void XmlFileStorage::Parse(const QByteArray &bytes)
{
    QString text;
    QString encoding;
    // A UTF-8 or UTF-16 little-endian byte-order mark settles the character set outright, and the
    // declaration is then not used for decoding.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
        encoding = QStringLiteral("utf-8");
    } else if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringConverter::Utf16LE);
        text = d.decode(bytes.mid(2));
        encoding = QStringLiteral("utf-16");
    } else {
        // 8-bit until the declaration names another character set; the
        // declaration itself is plain ASCII either way.
        text = decode8Bit(bytes);
        encoding = kCodePageName;
        // The declaration is looked for only at the very start of the 8-bit text. A named set
        // other than Windows-1252 is used only when Qt knows it and decodes the whole file without
        // error; otherwise the 8-bit reading stands.
        static const QRegularExpression decl(QStringLiteral("^<\\?xml\\s([^?]*)\\?>"));
        const auto m = decl.match(text);
        if (m.hasMatch()) {
            const QString named = attribute(parseAttributes(m.captured(1)), QStringLiteral("encoding"));
            if (!named.isEmpty() && named.compare(kCodePageName, Qt::CaseInsensitive) != 0) {
                QStringDecoder d(named.toLatin1().constData());
                if (d.isValid()) {
                    const QString decoded = d.decode(bytes);
                    if (!d.hasError())
                        text = decoded;
                }
            }
        }
    }

    auto root = std::make_unique<Node>();
    QList<QPair<QString, QString>> declaration;
    bool hadDeclaration = false;
    QStringList prolog;
    // Unlike the decoding step, this pattern allows leading white space, and it keeps the
    // declaration's attributes for Serialize whatever character set was used.
    static const QRegularExpression declAtStart(QStringLiteral("^\\s*<\\?xml\\s([^?]*)\\?>"));
    if (const auto m = declAtStart.match(text); m.hasMatch()) {
        hadDeclaration = true;
        declaration = parseAttributes(m.captured(1));
    }

    // The parser sees the text with control references protected, and decodeValue restores them in
    // each value.
    QXmlStreamReader xml(protectControlRefs(text));
    std::vector<Node *> stack;
    bool rootSeen = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // At most MaxDepth elements may be open at once, the root included. The next start tag
            // beyond that throws.
            if (stack.size() >= size_t(MaxDepth))
                throw EStoreError(
                    Text::tr("line %1: elements are nested deeper than %2 levels").arg(xml.lineNumber()).arg(MaxDepth));
            Node *node;
            // The first element becomes the root node under the name it has in the file, which may
            // differ from rootName_.
            if (stack.empty()) {
                node = root.get();
                rootSeen = true;
            } else {
                node = stack.back()->add(std::make_unique<Node>());
            }
            node->name = xml.name().toString();
            stack.push_back(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!stack.empty()) {
                if (!stack.back()->children.empty())
                    stack.back()->value.clear(); // text between children is layout
                stack.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            // Each Characters token inside the element is appended to its value.
            if (!stack.empty())
                stack.back()->value += decodeValue(xml.text().toString());
            break;
        case QXmlStreamReader::Comment:
            // Only items before the root element are kept. Comments, instructions and DTDs after
            // it or inside it are lost when the file is written back.
            if (!rootSeen && plainAscii(xml.text()))
                prolog.append(QStringLiteral("<!--%1-->").arg(xml.text()));
            break;
        case QXmlStreamReader::ProcessingInstruction: {
            // Only instructions we can write back as they were read.
            static const QRegularExpression target(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.:-]*$"));
            const QString t = xml.processingInstructionTarget().toString();
            // The xml target is left out because Serialize builds the declaration separately.
            if (!rootSeen && target.match(t).hasMatch() && t.compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0 &&
                plainAscii(xml.processingInstructionData()))
                prolog.append(QStringLiteral("<?%1 %2?>")
                                  .arg(xml.processingInstructionTarget(), xml.processingInstructionData()));
            break;
        }
        case QXmlStreamReader::DTD:
            if (!rootSeen && plainAscii(xml.text()))
                prolog.append(xml.text().toString());
            break;
        default:
            break;
        }
    }
    // A parse error throws before any state changes, so the tree, declaration and prolog stay as
    // they were.
    if (xml.hasError())
        throw EStoreError(
            Text::tr("line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString()));
    // A document that is empty or only prolog is refused rather than taken as an empty tree.
    if (!rootSeen)
        throw EStoreError(Text::tr("the document has no root element"));

    root_ = std::move(root);
    declaration_ = declaration;
    hadDeclaration_ = hadDeclaration;
    prolog_ = prolog;
    readEncoding_ = encoding;
}

QByteArray XmlFileStorage::Serialize() const
{
    // Starts from the declaration read, or from nothing. A missing version goes first, a missing
    // encoding takes the one read, and a missing standalone is added as "no". A Windows-1252 file
    // read with version="1.0" standalone="yes" is written with version="1.0"
    // encoding="Windows-1252" standalone="yes".
    QList<QPair<QString, QString>> attrs = hadDeclaration_ ? declaration_ : QList<QPair<QString, QString>>();
    if (!hasAttribute(attrs, QStringLiteral("version")))
        attrs.prepend({QStringLiteral("version"), QStringLiteral("1.0")});
    if (!hasAttribute(attrs, QStringLiteral("encoding"))) {
        // XML wants encoding before standalone; after it, no reader (ours
        // included) would take the file back.
        qsizetype at = attrs.size();
        // The last standalone attribute fixes where the encoding is inserted. Without one, the
        // encoding is appended.
        for (qsizetype i = 0; i < attrs.size(); ++i)
            if (attrs[i].first == QLatin1String("standalone"))
                at = i;
        attrs.insert(at, {QStringLiteral("encoding"), readEncoding_});
    }
    if (!hasAttribute(attrs, QStringLiteral("standalone")))
        attrs.append({QStringLiteral("standalone"), QStringLiteral("no")});
    // We only write encodings we can read back: a named one that is not a
    // superset of ASCII (EBCDIC, say) gives way to the one the file was read in.
    for (auto &a : attrs)
        if (a.first == QLatin1String("encoding") && !asciiCompatible(a.second))
            a.second = asciiCompatible(readEncoding_) ? readEncoding_ : kCodePageName;
    QString out = QStringLiteral("<?xml");
    for (auto &a : attrs) {
        // Any standalone value other than "yes" is written as "no".
        if (a.first == QLatin1String("standalone"))
            a.second = a.second == QLatin1String("yes") ? QStringLiteral("yes") : QStringLiteral("no");
        out += QLatin1Char(' ') + a.first + QStringLiteral("=\"") + a.second + QLatin1Char('"');
    }
    out += QStringLiteral("?>\r\n");
    for (const QString &item : prolog_)
        out += item + QStringLiteral("\r\n");
    if (root_)
        writeNode(*root_, 0, out);

    // The bytes follow the declaration's encoding. UTF-8 and UTF-16 LE are written with a
    // byte-order mark. Other sets use Qt's encoder when it knows the set and encodes without
    // error, and Windows-1252 otherwise, with "?" for characters it lacks.
    const QString encoding = attribute(attrs, QStringLiteral("encoding")).toLower();
    if (encoding == QLatin1String("utf-8") || encoding == QLatin1String("utf8"))
        return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
    if (encoding.startsWith(QLatin1String("utf-16"))) {
        QStringEncoder e(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(e.encode(out));
    }
    QStringEncoder e(attribute(attrs, QStringLiteral("encoding")).toLatin1().constData());
    if (e.isValid()) {
        const QByteArray b = e.encode(out);
        if (!e.hasError())
            return b;
    }
    return encode8Bit(out);
}

// Each part is made legal, and white space throws. rootName_ is then put in front and skipped when
// it equals the root's actual name, so with a root named "Settings", "Window\\Left" reaches
// Settings, Window, Left. If the root read from the file has another name, the lookup starts by
// looking for a child named rootName_.
XmlFileStorage::Node *XmlFileStorage::resolve(const QString &path, bool create) const
{
    if (!root_)
        return nullptr;
    QStringList parts = SplitPath(path);
    for (QString &p : parts)
        p = LegalName(p);
    parts.prepend(rootName_);
    // The first part names the root only when it matches it exactly.
    Node *node = root_.get();
    qsizetype i = 0;
    if (!parts.isEmpty() && parts.first() == root_->name)
        i = 1;
    // When the root carries rootName_, an empty path resolves to nothing rather than to the root
    // itself.
    if (i >= parts.size())
        return nullptr;
    for (; i < parts.size(); ++i) {
        Node *next = node->child(parts[i]);
        if (!next) {
            if (!create)
                return nullptr;
            auto child = std::make_unique<Node>();
            child->name = parts[i];
            // A node that gains a child loses its text value, since writeNode would no longer
            // write it.
            node->value.clear();
            next = node->add(std::move(child));
        }
        node = next;
    }
    return node;
}

int XmlFileStorage::ReadInteger(const QString &path, int defaultValue) const
{
    const Node *node = resolve(path, false);
    if (!node)
        return defaultValue;
    // QString::toInt stops at a NUL character ("36&#0;99" would read as
    // 36); text holding one is no integer.
    if (node->value.contains(QChar(0)))
        return -1;
    bool ok = false;
    const int v = node->value.toInt(&ok, 10);
    // Text that does not parse gives -1, not defaultValue. defaultValue is used only when the node
    // is missing.
    return ok ? v : -1;
}

QString XmlFileStorage::ReadString(const QString &path, const QString &defaultValue) const
{
    const Node *node = resolve(path, false);
    return node ? node->value : defaultValue;
}

void XmlFileStorage::writeValue(const QString &path, const QString &value)
{
    // Writes to a read-only document are ignored without an error. Otherwise resolve creates any
    // missing parents along the path.
    if (readOnly_)
        return;
    Node *node = resolve(path, true);
    if (!node)
        throw EStoreError(Text::tr("\"%1\" names no value.").arg(path));
    // Setting a value replaces the whole subtree below the node.
    node->clearChildren();
    node->value = value;
    modified_ = true;
    changed();
}

void XmlFileStorage::changed()
{
    // While an update is open (updating_ above 0), the flush waits for the EndUpdate that closes
    // the last one.
    if (autoFlush_ && updating_ == 0)
        Flush();
}

void XmlFileStorage::EndUpdate()
{
    // Only closing the outermost update flushes. An EndUpdate with no update open does nothing.
    if (updating_ > 0 && --updating_ == 0 && autoFlush_)
        Flush();
}

bool XmlFileStorage::ValueExists(const QString &path) const
{
    return resolve(path, false) != nullptr;
}

bool XmlFileStorage::DeleteKey(const QString &path)
{
    if (readOnly_)
        return false;
    Node *node = resolve(path, false);
    // The root itself cannot be deleted.
    if (!node || node == root_.get())
        return false;
    // The parent is the element one path part up.
    QStringList parts = SplitPath(path);
    parts.removeLast();
    Node *parent = parts.isEmpty() ? root_.get() : resolve(parts.join(QLatin1Char('\\')), false);
    if (!parent)
        return false;
    // removeChild matches by address, so it removes exactly the node resolve found, the first
    // child of that name, even when siblings share the name.
    if (!parent->removeChild(node))
        return false;
    modified_ = true;
    changed();
    return true;
}

void XmlFileStorage::WriteInteger(const QString &path, int value)
{
    writeValue(path, QString::number(value));
}

void XmlFileStorage::WriteString(const QString &path, const QString &value)
{
    writeValue(path, value);
}

bool XmlFileStorage::Flush()
{
    lastError_.clear();
    // Nothing to write counts as success: no file name, a read-only file, or no tree after Close.
    if (fileName_.isEmpty() || readOnly_ || !root_)
        return true;
    const QByteArray bytes = Serialize();
    // With 1000 bytes read, the output may reach 8 × 1000 + MaxFileBytes bytes. Beyond that, an
    // unmodified document is left alone without error, and a modified one reports an error and is
    // not written.
    if (readBytes_ >= 0 && bytes.size() > kMaxGrowth * readBytes_ + MaxFileBytes) {
        if (!modified_)
            return true; // only read: the file stays as it was
        lastError_ = Text::tr("%1: the file would grow from %2 to %3; it is left as it was")
                         .arg(fileName_, FileSizeText(readBytes_), FileSizeText(bytes.size()));
        return false;
    }
    // lastError_ receives SaveFileAtomically's message when saving fails.
    return SaveFileAtomically(fileName_, bytes, &lastError_);
}

void XmlFileStorage::Close()
{
    // After the flush the tree and the file name are dropped. A later write, unless the document
    // is read-only, throws EStoreError until SetRootName or SetFileName builds a new tree.
    Flush();
    root_.reset();
    fileName_.clear();
}

} // namespace zembrik
