#pragma once
// Answers to queries.

namespace maz {

class AbstractResult {
public:
    virtual ~AbstractResult() = default;
};

class AbstractQueryResult : public AbstractResult {};

// The result type of the command and event buses; never made.
class EmptyResult : public AbstractResult {
public:
    EmptyResult() = delete;
};

// A yes/no answer.
class BooleanResult : public AbstractQueryResult {
public:
    explicit BooleanResult(bool value) : _value(value) {}
    bool operator()() const { return _value; }

    friend bool operator==(const BooleanResult& result, bool value) { return result._value == value; }
    friend bool operator==(bool value, const BooleanResult& result) { return result._value == value; }
    friend bool operator!=(const BooleanResult& result, bool value) { return result._value != value; }
    friend bool operator!=(bool value, const BooleanResult& result) { return result._value != value; }

private:
    bool _value;
};

} // namespace maz
