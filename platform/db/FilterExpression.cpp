/*
 * Turns the text of a filter into a tree once and then tests records against it. Tokenize cuts the
 * text into tokens, Parser builds nodes from them by recursive descent, and Evaluate walks the
 * tree for the dataset's active record. Syntax errors therefore surface while the expression is
 * constructed, whereas field names and constant conversions are resolved only when a record is
 * tested. Logic is two-valued: a comparison that meets a null gives false, not an unknown result
 * as in SQL.
 */
#include "platform/db/FilterExpression.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Conversions.h"
#include "platform/db/DataSet.h"

#include <vector>

namespace platform::db {

// And and Or use both children, Not only the left one. Compare and IsNull are leaves that use the
// operands instead.
struct FilterExpression::Node {
    enum class Kind { And, Or, Not, Compare, IsNull } kind;
    QString op;  // for Compare
    std::unique_ptr<Node> left, right;
    // operands of Compare / IsNull
    struct Operand {
        QString field;  // empty for a constant
        // An invalid variant with an empty field name stands for the word NULL.
        QVariant constant;
        // Set for quoted constants only; a trailing '*' is looked for only in these.
        bool isText = false;
    } a, b;
    bool negated = false;  // IS NOT NULL
};

namespace {

struct Token {
    enum class Type { Name, Text, Number, Op, LParen, RParen, End } type;
    QString text;
};

[[noreturn]] void SyntaxError(const QString& filter)
{
    throw EDatabaseError(QStringLiteral("Expressão de filtro inválida: %1").arg(filter));
}

// Keywords come out as plain Name tokens; the parser tells them apart by their text and place.
std::vector<Token> Tokenize(const QString& s)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'(') {
            tokens.push_back({Token::Type::LParen, QStringLiteral("(")});
            ++i;
        } else if (c == u')') {
            tokens.push_back({Token::Type::RParen, QStringLiteral(")")});
            ++i;
        } else if (c == u'\'' || c == u'"') {
            QString text;
            ++i;
            for (;; ++i) {
                if (i >= s.size())
                    SyntaxError(s);
                // A doubled quote of the kind that opened the text stands for one such character,
                // so 'it''s' yields it's. The other kind needs no doubling: "it's" gives the same
                // text.
                if (s.at(i) == c) {
                    if (i + 1 < s.size() && s.at(i + 1) == c) {
                        text += c;
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s.at(i);
            }
            tokens.push_back({Token::Type::Text, text});
        } else if (c == u'[') {
            // Brackets let a name hold characters a bare one cannot, such as spaces. Everything up
            // to the first ] is taken as it is.
            const qsizetype end = s.indexOf(u']', i);
            if (end < 0)
                SyntaxError(s);
            tokens.push_back({Token::Type::Name, s.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (c == u'<' || c == u'>' || c == u'=') {
            QString op(c);
            // Two-character operators are taken whole, so that <= does not fall apart into < and
            // =.
            if (i + 1 < s.size() && (s.at(i + 1) == u'=' || (c == u'<' && s.at(i + 1) == u'>')))
                op += s.at(++i);
            tokens.push_back({Token::Type::Op, op});
            // A sign or point starts a number only when a digit follows: -5 and .5 are single
            // tokens, while a lone - is a syntax error.
            ++i;
        } else if (c.isDigit() || ((c == u'-' || c == u'.') && i + 1 < s.size() && s.at(i + 1).isDigit())) {
            qsizetype end = i + 1;
            while (end < s.size() && (s.at(end).isDigit() || s.at(end) == u'.'))
                ++end;
            tokens.push_back({Token::Type::Number, s.mid(i, end - i)});
            i = end;
        } else if (c.isLetter() || c == u'_') {
            qsizetype end = i + 1;
            while (end < s.size() && (s.at(end).isLetterOrNumber() || s.at(end) == u'_' || s.at(end) == u'.'))
                ++end;
            tokens.push_back({Token::Type::Name, s.mid(i, end - i)});
            i = end;
        } else {
            SyntaxError(s);
        }
    }
    // The End token lets Peek index without a bounds check: the parser steps over a token only
    // after recognising it as something else, so pos_ cannot pass the end.
    tokens.push_back({Token::Type::End, {}});
    return tokens;
}

class Parser {
public:
    using Node = FilterExpression::Node;
    explicit Parser(const QString& text) : text_(text), tokens_(Tokenize(text)) {}

    std::unique_ptr<Node> Parse()
    {
        auto node = ParseOr();
        // Anything left after a complete condition is an error, such as a surplus closing
        // parenthesis. Blank text fails earlier, in ParseOperand, which finds End where it needs
        // an operand.
        if (Peek().type != Token::Type::End)
            SyntaxError(text_);
        return node;
    }

private:
    const Token& Peek() const { return tokens_[pos_]; }
    bool IsWord(const char* word) const
    {
        return Peek().type == Token::Type::Name && Peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    std::unique_ptr<Node> Binary(Node::Kind kind, std::unique_ptr<Node> l, std::unique_ptr<Node> r)
    {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->left = std::move(l);
        node->right = std::move(r);
        return node;
    }

    // Each level calls the next tighter one, which sets the precedence: OR, then AND, then NOT. A
    // = 1 OR B = 2 AND C = 3 becomes Or(A = 1, And(B = 2, C = 3)). The loop groups repeated
    // operators from the left.
    std::unique_ptr<Node> ParseOr()
    {
        auto node = ParseAnd();
        while (IsWord("OR")) {
            ++pos_;
            node = Binary(Node::Kind::Or, std::move(node), ParseAnd());
        }
        return node;
    }

    std::unique_ptr<Node> ParseAnd()
    {
        auto node = ParseNot();
        while (IsWord("AND")) {
            ++pos_;
            node = Binary(Node::Kind::And, std::move(node), ParseNot());
        }
        return node;
    }

    std::unique_ptr<Node> ParseNot()
    {
        if (IsWord("NOT")) {
            ++pos_;
            // The recursion allows NOT NOT. The operand is a whole comparison or parenthesis, so
            // NOT A = 1 AND B = 2 negates only A = 1.
            return Binary(Node::Kind::Not, ParseNot(), nullptr);
        }
        return ParsePrimary();
    }

    Node::Operand ParseOperand()
    {
        const Token token = Peek();
        Node::Operand operand;
        switch (token.type) {
        case Token::Type::Name:
            // NULL leaves the operand at its defaults, the form IsNullConstant recognises.
            if (token.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
                break;
            operand.field = token.text;
            break;
        case Token::Type::Text:
            operand.constant = token.text;
            operand.isText = true;
            break;
        case Token::Type::Number:
            // The number stays text here, because the type to convert it to depends on the field
            // it is compared with, known only in Evaluate.
            operand.constant = token.text;
            break;
        default:
            SyntaxError(text_);
        }
        ++pos_;
        return operand;
    }

    std::unique_ptr<Node> ParsePrimary()
    {
        // Parentheses enclose conditions, not operands: (A = 1) is accepted, (A) = 1 is not.
        if (Peek().type == Token::Type::LParen) {
            ++pos_;
            auto node = ParseOr();
            if (Peek().type != Token::Type::RParen)
                SyntaxError(text_);
            ++pos_;
            return node;
        }
        auto node = std::make_unique<Node>();
        node->a = ParseOperand();
        if (IsWord("IS")) {
            ++pos_;
            node->kind = Node::Kind::IsNull;
            if (IsWord("NOT")) {
                ++pos_;
                node->negated = true;
            }
            if (!IsWord("NULL"))
                SyntaxError(text_);
            ++pos_;
            return node;
        }
        if (Peek().type != Token::Type::Op)
            SyntaxError(text_);
        node->kind = Node::Kind::Compare;
        node->op = Peek().text;
        ++pos_;
        node->b = ParseOperand();
        return node;
    }

    QString text_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

// A quoted empty text is not NULL: its variant holds a string and is therefore valid.
bool IsNullConstant(const FilterExpression::Node::Operand& o) { return o.field.isEmpty() && !o.constant.isValid(); }

bool Evaluate(const FilterExpression::Node& node, const DataSet& ds, bool caseInsensitive)
{
    using Kind = FilterExpression::Node::Kind;
    switch (node.kind) {
    case Kind::And:
        // The right side is skipped when the left one decides, so an unknown field or a bad
        // constant there may go unnoticed for some records.
        return Evaluate(*node.left, ds, caseInsensitive) && Evaluate(*node.right, ds, caseInsensitive);
    case Kind::Or:
        return Evaluate(*node.left, ds, caseInsensitive) || Evaluate(*node.right, ds, caseInsensitive);
    case Kind::Not:
        return !Evaluate(*node.left, ds, caseInsensitive);
    case Kind::IsNull: {
        const bool isNull = node.a.field.isEmpty() ? !node.a.constant.isValid() : ds.FieldByName(node.a.field)->IsNull();
        return node.negated ? !isNull : isNull;
    }
    case Kind::Compare:
        break;
    }
    // "= NULL" and "<> NULL" read as IS NULL and IS NOT NULL.
    const auto& a = node.a;
    const auto& b = node.b;
    if (IsNullConstant(a) || IsNullConstant(b)) {
        const auto& other = IsNullConstant(a) ? b : a;
        const bool isNull = other.field.isEmpty() ? !other.constant.isValid() : ds.FieldByName(other.field)->IsNull();
        if (node.op == u"=")
            return isNull;
        if (node.op == u"<>")
            return !isNull;
        // Ordering against NULL matches no record.
        return false;
    }
    const Field* fa = a.field.isEmpty() ? nullptr : ds.FieldByName(a.field);
    const Field* fb = b.field.isEmpty() ? nullptr : ds.FieldByName(b.field);
    // The left field decides the type, then the right one; two constants are compared as text.
    const FieldType type = fa ? fa->DataType() : (fb ? fb->DataType() : FieldType::String);
    QVariant va = fa ? fa->Stored() : a.constant;
    QVariant vb = fb ? fb->Stored() : b.constant;
    // A null field fails even <>, so CODE <> 'A' leaves out records with a null CODE. NOT (CODE =
    // 'A') lets them through, since it inverts the false.
    if (!va.isValid() || !vb.isValid())
        return false;
    // A text constant ending in '*' is a prefix.
    const bool textual = type == FieldType::String || type == FieldType::Memo;
    // Only a quoted constant on the right acts as a prefix: CODE = 'AB*' accepts ABC and AB. With
    // '*' alone the prefix is empty, so every non-null value matches. This must come before the
    // conversion and comparison below, which would treat the star as an ordinary character.
    if (textual && !fb && b.isText && vb.toString().endsWith(u'*') && (node.op == u"=" || node.op == u"<>")) {
        const bool starts = va.toString().startsWith(vb.toString().chopped(1),
                                                     caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return node.op == u"=" ? starts : !starts;
    }
    // Field values are already in stored form; only constants need converting, so that both sides
    // reach Compare alike.
    if (!fa)
        va = convert::ToStored(type, va);
    if (!fb)
        vb = convert::ToStored(type, vb);
    // Tested again because a conversion may itself yield an invalid value.
    if (!va.isValid() || !vb.isValid())
        return false;
    const int c = convert::Compare(type, va, vb, caseInsensitive);
    if (node.op == u"=") return c == 0;
    if (node.op == u"<>") return c != 0;
    if (node.op == u"<") return c < 0;
    if (node.op == u">") return c > 0;
    if (node.op == u"<=") return c <= 0;
    if (node.op == u">=") return c >= 0;
    return false;
}

}  // namespace

// The nodes own copies of their strings, so the temporary parser and its tokens can go once the
// tree is built.
FilterExpression::FilterExpression(const QString& text) : root_(Parser(text).Parse()) {}

// Defined here because the unique_ptr needs the complete Node type to delete the tree, and the
// header only declares it.
FilterExpression::~FilterExpression() = default;

// The tree is only read and keeps no Field pointers, so one expression can test record after
// record; the names are looked up afresh in the dataset passed in.
bool FilterExpression::Matches(const DataSet& dataSet, bool caseInsensitive) const
{
    return Evaluate(*root_, dataSet, caseInsensitive);
}

}  // namespace platform::db
