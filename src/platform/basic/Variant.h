#pragma once

#include "platform/basic/Date.h"

#include <QString>

#include <variant>

// The value a database field or a Basic expression holds: Null, text, a
// number, a Boolean or a date-time. Empty text and Null are different values.
namespace quillfare::basic {

class Variant {
public:
    enum class Type { Null, Text, Number, Boolean, DateTime };

    Variant() = default; // Null
    Variant(const QString& s) : v_(s) {}
    Variant(const char* s) : v_(QString::fromUtf8(s)) {}
    Variant(double d) : v_(d) {}
    Variant(int i) : v_(double(i)) {}
    Variant(bool b) : v_(b) {}
    Variant(Date d) : v_(d) {}

    static Variant null() { return Variant(); }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isText() const { return type() == Type::Text; }
    bool isNumber() const { return type() == Type::Number; }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isDate() const { return type() == Type::DateTime; }

    // Direct access; the caller has checked the type.
    const QString& text() const { return std::get<QString>(v_); }
    double number() const { return std::get<double>(v_); }
    bool boolean() const { return std::get<bool>(v_); }
    Date date() const { return std::get<Date>(v_); }

    friend bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, QString, double, bool, Date> v_;
};

} // namespace quillfare::basic
