#pragma once
// A callable bound to a receiver object and one of its methods. Two handlers are equal when the
// receiver and the method are the same, so a handler built anew from them unsubscribes the old one.
// A receiver that is a scene component is held by its handle: once the component is destroyed the
// handler does nothing, whatever the order in which the scene tears down.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

template <class TMessage>
class MessageHandler {
public:
    // `method` takes the bus's base message type or the concrete message class it is subscribed
    // for; in the second case a message of another class is not passed on.
    // `object` may be of a class derived from the method's class.
    template <class TObject, class TReceiver, class TArg>
    static MessageHandler Bind(TObject* object, void (TReceiver::*method)(const TArg&)) {
        static_assert(std::is_base_of_v<TReceiver, TObject>, "the method must belong to the receiver");
        TReceiver* receiver = object;
        static_assert(std::is_base_of_v<TMessage, TArg>, "the handler must take a message of this bus");
        using Method = void (TReceiver::*)(const TArg&);
        static_assert(sizeof(Method) <= sizeof(MethodKey), "member pointer too large");
        MessageHandler handler;
        handler._receiver = receiver;
        handler._methodType = std::type_index(typeid(Method));
        std::memcpy(handler._methodKey.data(), &method, sizeof(Method));
        if constexpr (std::is_base_of_v<Component, TObject>) {
            handler._invoke = [ref = Ref<TObject>(object), method](const TMessage& message) {
                if (TObject* live = ref.Get()) Call<TReceiver, TArg>(live, method, message);
            };
        } else {
            handler._invoke = [receiver, method](const TMessage& message) {
                Call<TReceiver, TArg>(receiver, method, message);
            };
        }
        return handler;
    }

    bool HasReceiver() const { return _receiver != nullptr; }
    void operator()(const TMessage& message) const { _invoke(message); }

    friend bool operator==(const MessageHandler& a, const MessageHandler& b) {
        return a._receiver == b._receiver && a._methodType == b._methodType && a._methodKey == b._methodKey;
    }

private:
    template <class TReceiver, class TArg>
    static void Call(TReceiver* receiver, void (TReceiver::*method)(const TArg&), const TMessage& message) {
        if constexpr (std::is_same_v<TArg, TMessage>) {
            (receiver->*method)(message);
        } else if (auto* concrete = dynamic_cast<const TArg*>(&message)) {
            (receiver->*method)(*concrete);
        }
    }

    using MethodKey = std::array<std::byte, 4 * sizeof(void*)>;

    MessageHandler() = default;

    const void* _receiver = nullptr;
    std::type_index _methodType = std::type_index(typeid(void));
    MethodKey _methodKey{};
    std::function<void(const TMessage&)> _invoke;
};

} // namespace maz
