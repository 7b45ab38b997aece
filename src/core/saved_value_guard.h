// A scope object that sets a variable for the length of a scope and puts its old value back.
#pragma once

template <typename T>
class saved_value_guard {
public:
    // Saves the variable's value; the scope may change it freely.
    explicit saved_value_guard(T& var) : variable(&var), saved(var) {}
    // Saves the value, then sets the new one.
    saved_value_guard(T& var, T new_value) : variable(&var), saved(var) { var = new_value; }
    // Sets the new value; restore_value is written back at the end, whatever the variable held.
    saved_value_guard(T& var, T new_value, T restore_value) : variable(&var), saved(restore_value) {
        var = new_value;
    }
    ~saved_value_guard() { *variable = saved; }

    saved_value_guard(const saved_value_guard&) = delete;
    saved_value_guard& operator=(const saved_value_guard&) = delete;

private:
    T* variable;
    T saved;
};

using saved_int_guard = saved_value_guard<int>;
using saved_byte_guard = saved_value_guard<unsigned char>;
using saved_bool_guard = saved_value_guard<bool>;
