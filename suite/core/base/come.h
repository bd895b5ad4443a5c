#pragma once
#include <memory>
#include <typeinfo>

namespace suite {

// The object as a T, nullptr when it is none. The walks and calls that ask for an object of a
// class are nearly always handed one of that very class and nothing more derived: the exact
// class is told first, which costs far less than the general cast that answers the rest (the
// only one there is from a virtual base).
template <typename T, typename B>
T* Come(B* p) {
    if constexpr (requires { static_cast<T*>(p); })
        if (p && typeid(*p) == typeid(T)) return static_cast<T*>(p);
    return dynamic_cast<T*>(p);
}

template <typename T, typename B>
std::shared_ptr<T> Come(const std::shared_ptr<B>& p) {
    if constexpr (requires { static_cast<T*>(p.get()); })
        if (p && typeid(*p) == typeid(T)) return std::static_pointer_cast<T>(p);
    return std::dynamic_pointer_cast<T>(p);
}

}  // namespace suite
