#pragma once
// An event bound to a method of an object, as a stored form binds its
// handlers by name: the event calls object->method with its own arguments,
// and anyone holding the event can ask which method it calls. Lambdas
// would hide that.

#include <utility>

namespace korvan::forms {

template <typename T, typename M> struct BoundMethod {
    T* object;
    M method;

    template <typename... Args> void operator()(Args&&... args) const {
        (object->*method)(std::forward<Args>(args)...);
    }
};

// The handler that calls `method` of `object`; assign it to an event.
template <typename T, typename M> BoundMethod<T, M> Method(T* object, M method) {
    return {object, method};
}

// True when `event` calls `method` of `object`.
template <typename T, typename M, typename Event>
bool CallsMethod(const Event& event, const T* object, M method) {
    const auto* bound = event.template target<BoundMethod<T, M>>();
    return bound != nullptr && bound->object == object && bound->method == method;
}

} // namespace korvan::forms
