#include "workbook/formula.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "sheet/sheet.h"
#include "workbook/address.h"
#include "workbook/number_format.h"
#include "workbook/serial_date.h"
#include "workbook/typed_value.h"

namespace krb::workbook {
namespace {

using Args = std::vector<CellValue>;

struct Function {
    int minArgs, maxArgs;
    CellValue (*apply)(const Args&);
};

bool isError(const CellValue& v) { return v.kind == CellValue::Kind::Error; }

// A value used as a number: empty is 0, a text is read as if typed.
CellValue asNumber(const CellValue& v) {
    switch (v.kind) {
        case CellValue::Kind::Empty: return CellValue::ofNumber(0);
        case CellValue::Kind::Number:
        case CellValue::Kind::Error: return v;
        case CellValue::Kind::Text: {
            TypedEntry typed = readAsTyped(v.text);
            if (typed.kind == TypedEntry::Kind::Number) return CellValue::ofNumber(typed.number);
            return CellValue::ofError("#VALUE!");
        }
    }
    return v;
}

std::string asText(const CellValue& v) {
    return v.kind == CellValue::Kind::Number ? generalNumber(v.number) : v.text;
}

CellValue choose(const Args& args) {
    CellValue index = asNumber(args[0]);
    if (isError(index)) return index;
    double n = std::trunc(index.number);
    if (n < 1 || n >= static_cast<double>(args.size())) return CellValue::ofError("#VALUE!");
    return args[static_cast<size_t>(n)];
}

CellValue weekday(const Args& args) {
    CellValue serial = asNumber(args[0]);
    if (isError(serial)) return serial;
    CellValue type = args.size() > 1 ? asNumber(args[1]) : CellValue::ofNumber(1);
    if (isError(type)) return type;
    if (serial.number < 0) return CellValue::ofError("#NUM!");
    int day = serialWeekday(serial.number);  // 0 = Sunday
    int t = static_cast<int>(std::trunc(type.number));
    if (t == 1 || t == 17) return CellValue::ofNumber(day + 1);
    if (t == 2) return CellValue::ofNumber((day + 6) % 7 + 1);
    if (t == 3) return CellValue::ofNumber((day + 6) % 7);
    if (t >= 11 && t <= 16) return CellValue::ofNumber((day - (t - 10) + 7) % 7 + 1);  // week starts Monday..Sunday
    return CellValue::ofError("#NUM!");
}

const std::map<std::string, Function, std::less<>>& functions() {
    static const std::map<std::string, Function, std::less<>> table = {
        {"CHOOSE", {2, 255, choose}},
        {"WEEKDAY", {1, 2, weekday}},
    };
    return table;
}

}  // namespace

// An expression of a compiled formula.
struct Formula::Node {
    enum class Kind { Constant, Reference, Arithmetic, Concatenation, Call } kind = Kind::Constant;
    CellValue value;          // Constant
    int row = 0, column = 0;  // Reference
    char op = 0;              // Arithmetic
    const Function* function = nullptr;  // Call
    std::vector<Node> operands;

    explicit Node(Kind k) : kind(k) {}
    static Node constant(CellValue v) {
        Node n(Kind::Constant);
        n.value = std::move(v);
        return n;
    }
    static Node arithmetic(char op, Node a, Node b) {
        Node n(Kind::Arithmetic);
        n.op = op;
        n.operands.push_back(std::move(a));
        n.operands.push_back(std::move(b));
        return n;
    }
};

namespace {

using Node = Formula::Node;

CellValue arithmetic(const CellValue& a, const CellValue& b, char op) {
    CellValue x = asNumber(a), y = asNumber(b);
    if (isError(x)) return x;
    if (isError(y)) return y;
    switch (op) {
        case '+': return CellValue::ofNumber(x.number + y.number);
        case '-': return CellValue::ofNumber(x.number - y.number);
        case '*': return CellValue::ofNumber(x.number * y.number);
        default:
            if (y.number == 0) return CellValue::ofError("#DIV/0!");
            return CellValue::ofNumber(x.number / y.number);
    }
}

CellValue evaluate(const Node& node, const CellLookup& lookup) {
    switch (node.kind) {
        case Node::Kind::Constant: return node.value;
        case Node::Kind::Reference: return lookup(node.row, node.column);
        case Node::Kind::Arithmetic:
            return arithmetic(evaluate(node.operands[0], lookup), evaluate(node.operands[1], lookup), node.op);
        case Node::Kind::Concatenation: {
            CellValue v = evaluate(node.operands[0], lookup);
            for (std::size_t i = 1; i < node.operands.size(); ++i) {
                CellValue rhs = evaluate(node.operands[i], lookup);
                if (isError(v)) continue;
                v = isError(rhs) ? rhs : CellValue::ofText(asText(v) + asText(rhs));
            }
            return v;
        }
        case Node::Kind::Call: {
            Args args;
            for (const Node& operand : node.operands) args.push_back(evaluate(operand, lookup));
            return node.function ? node.function->apply(args) : CellValue::ofError("#NAME?");
        }
    }
    return {};
}

// Recursive-descent reader: checks the syntax, builds the saved form and the
// expression the cell evaluates from then on.
class Parser {
public:
    Parser(std::string_view text, int rows, int columns) : s_(text), rows_(rows), columns_(columns) {}

    Node formula() {
        expect('=');
        Node n = concatenation();
        skipBlanks();
        if (pos_ != s_.size()) fail();
        return n;
    }
    std::string& normalized() { return out_; }

private:
    [[noreturn]] void fail() const {
        throw sheet::SheetError("not a valid formula: \"" + std::string(s_) + "\"");
    }
    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') out_ += s_[pos_++];
    }
    bool accept(char c) {
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            out_ += s_[pos_++];
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!accept(c)) fail();
    }

    // Nesting as deep as the application allows; deeper is refused, not a stack overflow.
    struct Nesting {
        explicit Nesting(const Parser& p) : p_(p) {
            if (++p_.depth_ > kMaxNesting) p_.fail();
        }
        ~Nesting() { --p_.depth_; }
        const Parser& p_;
    };
    static constexpr int kMaxNesting = 64;

    Node concatenation() {
        Nesting nesting(*this);
        Node first = additive();
        if (!accept('&')) return first;
        Node n(Node::Kind::Concatenation);
        n.operands.push_back(std::move(first));
        do n.operands.push_back(additive());
        while (accept('&'));
        return n;
    }
    Node additive() {
        Node n = term();
        for (char op; (op = accept('+') ? '+' : accept('-') ? '-' : 0);) n = Node::arithmetic(op, std::move(n), term());
        return n;
    }
    Node term() {
        Node n = unary();
        for (char op; (op = accept('*') ? '*' : accept('/') ? '/' : 0);) n = Node::arithmetic(op, std::move(n), unary());
        return n;
    }
    Node unary() {
        Nesting nesting(*this);
        if (accept('-')) return Node::arithmetic('-', Node::constant(CellValue::ofNumber(0)), unary());
        if (accept('+')) return unary();
        return primary();
    }

    Node primary() {
        skipBlanks();
        if (pos_ >= s_.size()) fail();
        char c = s_[pos_];
        if (c == '(') {
            accept('(');
            Node n = concatenation();
            expect(')');
            return n;
        }
        if (c == '"') return stringLiteral();
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return numberLiteral();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '$' || c == '_') return nameOrReference();
        fail();
    }

    Node stringLiteral() {
        std::string text;
        out_ += s_[pos_++];
        for (;;) {
            if (pos_ >= s_.size()) fail();
            char c = s_[pos_++];
            out_ += c;
            if (c == '"') {
                if (pos_ < s_.size() && s_[pos_] == '"') {
                    out_ += s_[pos_++];
                    text += '"';
                } else {
                    return Node::constant(CellValue::ofText(text));
                }
            } else {
                text += c;
            }
        }
    }

    Node numberLiteral() {
        size_t start = pos_;
        while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
        double n = 0;
        auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + pos_, n);
        if (ec != std::errc() || end != s_.data() + pos_) fail();
        out_ += s_.substr(start, pos_ - start);
        return Node::constant(CellValue::ofNumber(n));
    }

    Node nameOrReference() {
        size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '$' ||
                                    s_[pos_] == '_' || s_[pos_] == '.'))
            ++pos_;
        std::string name(s_.substr(start, pos_ - start));
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (pos_ < s_.size() && s_[pos_] == '(') {
            out_ += name;
            return call(name);
        }
        if (name.find_first_of("0123456789") != std::string::npos) {
            if (rows_ || columns_) name = moved(name);
            out_ += name;
            sheet::Area ref = parseAddress(name);  // throws for a malformed reference
            Node n(Node::Kind::Reference);
            n.row = ref.firstRow;
            n.column = ref.firstCol;
            return n;
        }
        out_ += name;
        if (name == "TRUE" || name == "FALSE") return Node::constant(CellValue::ofNumber(name == "TRUE"));
        return Node::constant(CellValue::ofError("#NAME?"));  // an undefined name
    }

    Node call(const std::string& name) {
        expect('(');
        Node n(Node::Kind::Call);
        skipBlanks();
        if (!accept(')')) {
            do n.operands.push_back(concatenation());
            while (accept(','));
            expect(')');
        }
        auto fn = functions().find(name);
        if (fn == functions().end()) return n;  // evaluates to "#NAME?"
        const int count = static_cast<int>(n.operands.size());
        if (count < fn->second.minArgs || count > fn->second.maxArgs) fail();
        n.function = &fn->second;
        return n;
    }

    // A reference moved by the parser's offset; "$" parts stay.
    std::string moved(const std::string& ref) const {
        size_t digits = ref.find_first_of("$0123456789", ref.find_first_not_of('$'));
        std::string column = ref.substr(0, digits), row = ref.substr(digits);
        if (column.empty() || row.empty()) fail();
        if (column[0] != '$') {
            int number = columnNumber(column);
            if (number == 0) fail();
            column = columnLetters(number + columns_);
        }
        if (row[0] != '$') {
            if (row.size() > 7 || row.find_first_not_of("0123456789") != std::string::npos) fail();
            row = std::to_string(std::stol(row) + rows_);
        }
        if (column.empty() || row[0] == '-' || row == "0") fail();
        return column + row;
    }

    std::string_view s_;
    int rows_, columns_;
    size_t pos_ = 0;
    std::string out_;
    mutable int depth_ = 0;
};

}  // namespace

Formula::Formula(std::string_view formula, int rows, int columns) {
    Parser parser(formula, rows, columns);
    root_ = std::make_shared<const Node>(parser.formula());
    text_ = std::move(parser.normalized());
}

CellValue Formula::evaluate(const CellLookup& lookup) const { return krb::workbook::evaluate(*root_, lookup); }

std::string normalizeFormula(std::string_view formula, int rows, int columns) {
    return Formula(formula, rows, columns).text();
}

CellValue evaluateFormula(std::string_view formula, const CellLookup& lookup) {
    try {
        return Formula(formula).evaluate(lookup);
    } catch (const sheet::SheetError&) {
        return CellValue::ofError("#NAME?");
    }
}

}  // namespace krb::workbook
