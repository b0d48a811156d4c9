/*
 * Reads a formula's text into a saved form and an expression tree, and computes the tree for a
 * given cell. The parser writes the saved form and a position-independent shape as it goes;
 * FormulaShapes keeps one compiled expression per shape, so cells filled from one formula share
 * it. Evaluation walks the tree, fetches other cells through the caller's lookup, and hands
 * function calls their arguments unevaluated. Errors in a computation travel as values such as
 * "#DIV/0!", while bad syntax throws sheet::SheetError when the formula is read.
 */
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

// A call's arguments, each evaluated when the function asks for it, as the
// application does: CHOOSE evaluates only the one it chooses.
class Args {
public:
    Args(const Formula::Node& call, const CellLookup& lookup, int row, int column)
        : call_(call), lookup_(lookup), row_(row), column_(column) {}
    std::size_t size() const;
    CellValue operator[](std::size_t i) const;

private:
    // Both are borrowed from the evaluation under way, so an Args must not outlive the call it is
    // made for.
    const Formula::Node& call_;
    const CellLookup& lookup_;
    int row_, column_;
};

struct Function {
    // The parser refuses a call whose argument count is outside these bounds, so a function may
    // read its first minArgs arguments without testing size().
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
    // An empty value has an empty text and so adds nothing. An error would give its name as plain
    // text, so callers must sort errors out first.
    return v.kind == CellValue::Kind::Number ? generalNumber(v.number) : v.text;
}

CellValue choose(const Args& args) {
    CellValue index = asNumber(args[0]);
    if (isError(index)) return index;
    double n = std::trunc(index.number);
    // Argument 0 is the index itself, so the choices are 1 to size() - 1. CHOOSE(2.9,"a","b") has
    // size 3: 2.9 is cut to 2 and gives "b", while an index of 3 is "#VALUE!".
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
    // For a Wednesday, day is 3: type 1 gives 4, type 2 gives (3 + 6) % 7 + 1 = 3, and type 3,
    // which counts from 0, gives 2.
    if (t == 1 || t == 17) return CellValue::ofNumber(day + 1);
    if (t == 2) return CellValue::ofNumber((day + 6) % 7 + 1);
    if (t == 3) return CellValue::ofNumber((day + 6) % 7);
    // Adding 7 keeps the remainder from going negative: a Wednesday with type 16 gives (3 - 6 + 7)
    // % 7 + 1 = 5.
    if (t >= 11 && t <= 16) return CellValue::ofNumber((day - (t - 10) + 7) % 7 + 1);  // week starts Monday..Sunday
    return CellValue::ofError("#NUM!");
}

const std::map<std::string, Function, std::less<>>& functions() {
    // Call nodes keep pointers to these entries, which stay valid because the table is never
    // changed once built.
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
    // Reference: a fixed ("$") row or column as it stands, any other as a
    // step from the cell that holds the formula.
    int row = 0, column = 0;
    bool fixedRow = false, fixedColumn = false;
    char op = 0;              // Arithmetic
    // Null when the function's name is not in the table; such a call evaluates to "#NAME?".
    const Function* function = nullptr;  // Call
    std::vector<Node> operands;

    explicit Node(Kind k) : kind(k) {}
    static Node constant(CellValue v) {
        Node n(Kind::Constant);
        n.value = std::move(v);
        return n;
    }
};

namespace {

using Node = Formula::Node;

CellValue arithmetic(const CellValue& a, const CellValue& b, char op) {
    CellValue x = asNumber(a), y = asNumber(b);
    // When both sides are errors, the left one is the result.
    if (isError(x)) return x;
    if (isError(y)) return y;
    switch (op) {
        case '+': return CellValue::ofNumber(x.number + y.number);
        case '-': return CellValue::ofNumber(x.number - y.number);
        case '*': return CellValue::ofNumber(x.number * y.number);
        default:
            // An empty cell counts as 0, so dividing by one also ends here.
            if (y.number == 0) return CellValue::ofError("#DIV/0!");
            return CellValue::ofNumber(x.number / y.number);
    }
}

// The value of an expression in the cell at (row, column).
CellValue evaluate(const Node& node, const CellLookup& lookup, int row, int column) {
    auto operand = [&](std::size_t i) { return evaluate(node.operands[i], lookup, row, column); };
    switch (node.kind) {
        case Node::Kind::Constant: return node.value;
        case Node::Kind::Reference:
            // A step of -1 row read from row 5 looks up row 4, and from row 6 row 5. This is what
            // lets one expression serve many cells.
            return lookup(node.fixedRow ? node.row : row + node.row, node.fixedColumn ? node.column : column + node.column);
        case Node::Kind::Arithmetic: return arithmetic(operand(0), operand(1), node.op);
        case Node::Kind::Concatenation: {
            CellValue v = operand(0);
            for (std::size_t i = 1; i < node.operands.size(); ++i) {
                CellValue rhs = operand(i);
                // The first error stays the result; later operands are still evaluated but their
                // values are dropped.
                if (isError(v)) continue;
                v = isError(rhs) ? rhs : CellValue::ofText(asText(v) + asText(rhs));
            }
            return v;
        }
        case Node::Kind::Call:
            return node.function ? node.function->apply(Args(node, lookup, row, column)) : CellValue::ofError("#NAME?");
    }
    return {};
}

std::size_t Args::size() const { return call_.operands.size(); }

CellValue Args::operator[](std::size_t i) const { return evaluate(call_.operands[i], lookup_, row_, column_); }

[[noreturn]] void notAFormula(std::string_view formula) {
    throw sheet::SheetError("not a valid formula: \"" + std::string(formula) + "\"");
}

// A reference of `formula` moved by (rows, columns); "$" parts stay.
std::string movedReference(const std::string& ref, int rows, int columns, std::string_view formula) {
    // The search starts after a leading "$", so that it stops at the row's part: "$AB$12" splits
    // at 3 into "$AB" and "$12".
    size_t digits = ref.find_first_of("$0123456789", ref.find_first_not_of('$'));
    std::string column = ref.substr(0, digits), row = ref.substr(digits);
    if (column.empty() || row.empty()) notAFormula(formula);
    if (column[0] != '$') {
        int number = columnNumber(column);
        if (number == 0) notAFormula(formula);
        column = columnLetters(number + columns);
    }
    if (row[0] != '$') {
        // At most seven digits are let through, so std::stol cannot overflow.
        if (row.size() > 7 || row.find_first_not_of("0123456789") != std::string::npos) notAFormula(formula);
        row = std::to_string(std::stol(row) + rows);
    }
    // Row 2 moved by -2 gives "0" and by -3 gives "-1"; neither is a row.
    if (column.empty() || row[0] == '-' || row == "0") notAFormula(formula);
    return column + row;
}

// Recursive-descent reader of the formula entered into the cell at (row,
// column): checks the syntax and builds the saved form, the shape (the saved
// form with each relative reference as a step from that cell) and, when
// asked to, the expression.
class Parser {
public:
    // With TextOnly the syntax check and the texts are complete, but nodes lose their operands, so
    // the returned tree must not be evaluated.
    enum class Build { TextOnly, Expression };
    // The text is kept as a view and is used again for the message when moved() fails, so it must
    // outlive the parser.
    Parser(std::string_view text, int row, int column, Build build)
        : s_(text), row_(row), column_(column), build_(build == Build::Expression) {}

    // Run this once before shape() or moved(): it fills the texts and the reference list they use.
    Node formula() {
        expect('=');
        Node n = concatenation();
        skipBlanks();
        if (pos_ != s_.size()) fail();
        return n;
    }
    std::string& shape() { return shape_; }
    // The saved form with its relative references moved by (rows, columns),
    // as when one formula is entered into every cell of a range.
    std::string moved(int rows, int columns) const {
        // References were recorded from left to right, so the text between them can be copied in
        // one pass. "=A1+$B$2" moved one row down becomes "=A2+$B$2". The saved form itself is not
        // changed, so its offsets hold for the next call.
        std::string text;
        size_t done = 0;
        for (const auto& [at, length] : references_) {
            text.append(out_, done, at - done);
            const std::string reference = movedReference(out_.substr(at, length), rows, columns, s_);
            parseAddress(reference);  // throws for one moved off the sheet
            text += reference;
            done = at + length;
        }
        return text.append(out_, done);
    }

private:
    [[noreturn]] void fail() const { notAFormula(s_); }
    // Saved as it stands, and the same in the shape.
    void emit(std::string_view text) {
        out_ += text;
        shape_ += text;
    }
    void emit(char c) { emit(std::string_view(&c, 1)); }
    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') emit(s_[pos_++]);
    }
    bool accept(char c) {
        // Blanks are written out even when the character then does not match. The position has
        // passed them, so the next attempt does not write them twice.
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            emit(s_[pos_++]);
            return true;
        }
        return false;
    }
    // Only what the shape's first reading keeps is built.
    void adopt(Node& parent, Node operand) {
        if (build_) parent.operands.push_back(std::move(operand));
    }
    Node arithmetic(char op, Node a, Node b) {
        Node n(Node::Kind::Arithmetic);
        n.op = op;
        adopt(n, std::move(a));
        adopt(n, std::move(b));
        return n;
    }
    void expect(char c) {
        if (!accept(c)) fail();
    }

    // Nesting as deep as the application allows; deeper is refused, not a stack overflow.
    struct Nesting {
        // Both concatenation() and unary() count one level, so an expression in parentheses stands
        // two levels deeper and a repeated sign one.
        explicit Nesting(const Parser& p) : p_(p) {
            if (++p_.depth_ > kMaxNesting) p_.fail();
        }
        ~Nesting() { --p_.depth_; }
        const Parser& p_;
    };
    static constexpr int kMaxNesting = 64;

    // The loosest operator is read first and the tighter ones below it. A chain such as
    // "a"&"b"&"c" becomes one node with three operands, and a lone operand gets no node around it.
    Node concatenation() {
        Nesting nesting(*this);
        Node first = additive();
        if (!accept('&')) return first;
        Node n(Node::Kind::Concatenation);
        adopt(n, std::move(first));
        do adopt(n, additive());
        while (accept('&'));
        return n;
    }
    Node additive() {
        Node n = term();
        // Each new term wraps what was read so far, so 7-2-1 is (7-2)-1 = 4.
        for (char op; (op = accept('+') ? '+' : accept('-') ? '-' : 0);) n = arithmetic(op, std::move(n), term());
        return n;
    }
    Node term() {
        Node n = unary();
        for (char op; (op = accept('*') ? '*' : accept('/') ? '/' : 0);) n = arithmetic(op, std::move(n), unary());
        return n;
    }
    Node unary() {
        Nesting nesting(*this);
        // A minus is stored as 0 - x, so its operand is turned into a number. A plus stays in the
        // saved form but leaves no node, so its operand keeps its kind.
        if (accept('-')) return arithmetic('-', Node::constant(CellValue::ofNumber(0)), unary());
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
        emit(s_[pos_++]);
        for (;;) {
            if (pos_ >= s_.size()) fail();
            char c = s_[pos_++];
            emit(c);
            if (c == '"') {
                // A doubled quote stands for one quote in the value, while the saved form keeps
                // both.
                if (pos_ < s_.size() && s_[pos_] == '"') {
                    emit(s_[pos_++]);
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
        // Stopping short of the scanned end means a malformed number: "1.2.3" is read up to "1.2"
        // and refused.
        if (ec != std::errc() || end != s_.data() + pos_) fail();
        emit(s_.substr(start, pos_ - start));
        return Node::constant(CellValue::ofNumber(n));
    }

    Node nameOrReference() {
        size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '$' ||
                                    s_[pos_] == '_' || s_[pos_] == '.'))
            ++pos_;
        std::string name(s_.substr(start, pos_ - start));
        for (char& c : name)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');  // names and references are ASCII
        // Calls are tested before references, because a function's name may contain digits.
        if (pos_ < s_.size() && s_[pos_] == '(') {
            emit(name);
            return call(name);
        }
        if (name.find_first_of("0123456789") != std::string::npos) return reference(name);
        emit(name);
        if (name == "TRUE" || name == "FALSE") return Node::constant(CellValue::ofNumber(name == "TRUE"));
        return Node::constant(CellValue::ofError("#NAME?"));  // an undefined name
    }

    Node reference(std::string name) {
        // The offset must be taken before the name is appended to the saved form.
        references_.emplace_back(out_.size(), name.size());
        out_ += name;
        sheet::Area ref = parseAddress(name);  // throws for a malformed reference
        Node n(Node::Kind::Reference);
        n.fixedColumn = name[0] == '$';
        // The search skips the first character, which can only fix the column: "$A1" fixes just
        // the column, "A$1" just the row.
        n.fixedRow = name.find('$', 1) != std::string::npos;
        // C4 in a formula at row 6, column 5 becomes row -2, column -2, and "R~-2C~-2" in the
        // shape. With "$C$4" the shape has "R4C3" instead; the "~" keeps a step from matching a
        // fixed place of the same number.
        n.row = n.fixedRow ? ref.firstRow : ref.firstRow - row_;
        n.column = n.fixedColumn ? ref.firstCol : ref.firstCol - column_;
        // Marked by a character no formula holds, so no text of one reads the same.
        shape_ += "\x01R" + std::string(n.fixedRow ? "" : "~") + std::to_string(n.row) + "C" +
                  std::string(n.fixedColumn ? "" : "~") + std::to_string(n.column);
        return n;
    }

    Node call(const std::string& name) {
        expect('(');
        Node n(Node::Kind::Call);
        int count = 0;
        skipBlanks();
        if (!accept(')')) {
            // Arguments are counted apart from the operands, which stay empty when only the text
            // is wanted.
            do adopt(n, concatenation()), ++count;
            while (accept(','));
            expect(')');
        }
        auto fn = functions().find(name);
        // An unknown function is still a valid formula once its arguments have been read; the null
        // function marks it.
        if (fn == functions().end()) return n;  // evaluates to "#NAME?"
        if (count < fn->second.minArgs || count > fn->second.maxArgs) fail();
        n.function = &fn->second;
        return n;
    }

    std::string_view s_;
    int row_, column_;
    bool build_;
    size_t pos_ = 0;
    std::string out_, shape_;
    std::vector<std::pair<size_t, size_t>> references_;  // where each stands in out_: (offset, length)
    mutable int depth_ = 0;
};

}  // namespace

Formula::Formula(Node root) : root_(std::make_unique<const Node>(std::move(root))) {}

// Defined where Node is complete, which deleting it through the unique_ptr requires.
Formula::~Formula() = default;

CellValue Formula::evaluate(const CellLookup& lookup, int row, int column) const {
    // The qualified name reaches the free function; a plain evaluate would find this member
    // instead.
    return krb::workbook::evaluate(*root_, lookup, row, column);
}

std::vector<CellFormula> FormulaShapes::readArea(std::string_view formula, const sheet::Area& area) {
    // Read once, in the first cell. Every other cell's formula is the same
    // with its relative references moved along: the same shape, so the same
    // expression, read the first time the shape is met.
    Parser first(formula, area.firstRow, area.firstCol, Parser::Build::TextOnly);
    first.formula();
    auto known = shapes_.find(first.shape());
    if (known == shapes_.end()) {
        Parser expression(formula, area.firstRow, area.firstCol, Parser::Build::Expression);
        auto compiled = std::make_shared<const Formula>(expression.formula());
        // Moving the shape out is harmless to the loop below, since moved() works from the saved
        // form and the references alone.
        known = shapes_.emplace(std::move(first.shape()), std::move(compiled)).first;
    }
    std::vector<CellFormula> formulas;
    formulas.reserve(static_cast<size_t>(area.lastRow - area.firstRow + 1) * (area.lastCol - area.firstCol + 1));
    for (int r = area.firstRow; r <= area.lastRow; ++r)
        for (int c = area.firstCol; c <= area.lastCol; ++c)
            formulas.push_back({first.moved(r - area.firstRow, c - area.firstCol), known->second});
    // "=A1" entered into B1:B3 gives "=A1", "=A2" and "=A3", all sharing the expression that reads
    // one column to the left.
    return formulas;
}

std::string normalizeFormula(std::string_view formula, int rows, int columns) {
    // The cell's place affects just the shape and the expression, which are not used here, so
    // zeros will do.
    Parser parser(formula, 0, 0, Parser::Build::TextOnly);
    parser.formula();
    return parser.moved(rows, columns);
}

}  // namespace krb::workbook
