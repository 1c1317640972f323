/*
 * Tells whether a container has no elements, given by pointer or by reference.
 */
#pragma once

namespace Ostrel::Core {

class IListExtensions {
public:
    // Missing, or holding no element.
    template <class List>
    static bool IsNullOrEmpty(const List* list) {
        return !list || list->empty();
    }
    // The constraint rejects pointer types, which would otherwise match this overload better when
    // the pointer is to a non-const list.
    template <class List>
        requires requires(const List& l) { l.empty(); }
    static bool IsNullOrEmpty(const List& list) {
        return list.empty();
    }
};

}  // namespace Ostrel::Core
