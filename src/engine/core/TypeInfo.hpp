#pragma once
// Run-time type information for components: a name and a parent, so finds by type honour
// inheritance ("is a PopupComponent") and components can be looked up by type name.
#include <string_view>

namespace maz {

struct TypeInfo {
    std::string_view name;
    const TypeInfo* parent = nullptr;
    bool IsA(const TypeInfo* other) const {
        for (const TypeInfo* t = this; t; t = t->parent)
            if (t == other) return true;
        return false;
    }
};

} // namespace maz

// Put in every component class: MAZ_COMPONENT(ClassName, BaseClass)
#define MAZ_COMPONENT(Type, Base)                                                                            \
public:                                                                                                      \
    using ThisType = Type;                                                                                   \
    static const ::maz::TypeInfo* StaticType() {                                                             \
        static const ::maz::TypeInfo info{#Type, Base::StaticType()};                                        \
        return &info;                                                                                        \
    }                                                                                                        \
    const ::maz::TypeInfo* Type_() const override {                                                          \
        return StaticType();                                                                                 \
    }                                                                                                        \
    /* Which of FixedUpdate, Update and LateUpdate this class (or a base) overrides: the scene */            \
    /* calls only those, so a component without them costs nothing per frame. */                             \
    static constexpr unsigned char FrameCallbacks_() {                                                       \
        return ::maz::FrameCallbackMask<decltype(&Type::FixedUpdate), decltype(&Type::Update),               \
                                        decltype(&Type::LateUpdate)>();                                      \
    }                                                                                                        \
                                                                                                             \
private:
