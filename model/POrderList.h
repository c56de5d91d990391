// SPDX-License-Identifier: GPL-3.0-or-later
// The ordered owning list that holds the game's figures, cells and sets
#pragma once

#include "platform/Exception.h"

#include <cstdint>

// The one collection of the game: an ordered list that owns a heap copy of every
// element, so an element's address stays valid for as long as it is in the list.
// Misuse raises Exception with a short fixed message.
template <typename T> class POrderList {
public:
    // A capacity below 1 is raised to 1, because Grow doubles the capacity and zero would stay
    // zero.
    explicit POrderList(std::int32_t capacity)
        : FList(new T*[capacity < 1 ? 1 : capacity]), FCount(0),
          FCapacity(capacity < 1 ? 1 : capacity) {}

    // The array made here is only a placeholder: Assign frees it and allocates its own, so FList
    // must already hold something that can be deleted.
    POrderList(const POrderList& source)
        : FList(new T*[source.FCapacity]), FCount(0), FCapacity(source.FCapacity) {
        Assign(source);
    }

    POrderList& operator=(const POrderList& source) {
        Assign(source);
        return *this;
    }

    // Takes the source's elements without copying them; the source is left empty.
    POrderList(POrderList&& source) : FList(new T*[1]), FCount(0), FCapacity(1) { Swap(source); }
    POrderList& operator=(POrderList&& source) {
        if (&source != this) {
            // The old elements go first, so the source receives an empty array in the swap and not
            // this list's former contents.
            Clear();
            Swap(source);
        }
        return *this;
    }

    // The virtual operations, in their fixed order.
    virtual void Clear() {
        while (FCount > 0)
            DeleteLast();
    }

    virtual T* Add(const T& value) {
        // Growing happens one element early, so the array always keeps a free slot: with capacity
        // 4, the fourth Add finds 3 + 1 == 4 and doubles to 8 first. The equality test relies on
        // FCount staying below FCapacity.
        if (FCount + 1 == FCapacity)
            Grow();
        // The value may refer to an element of this same list, since Grow moves only the pointers.
        // The count rises after the copy succeeds, so a throwing copy constructor leaves it
        // unchanged.
        T* copy = new T(value);
        FList[FCount] = copy;
        ++FCount;
        return copy;
    }

    // Not part of the virtual interface: stores the value itself, moved rather than copied.
    T* AddMoved(T&& value) {
        if (FCount + 1 == FCapacity)
            Grow();
        T* stored = new T(static_cast<T&&>(value));
        FList[FCount] = stored;
        ++FCount;
        return stored;
    }

    virtual void AddList(const POrderList& source) {
        // The count is taken once, so adding a list to itself doubles it.
        const std::int32_t n = source.Count();
        for (std::int32_t i = 0; i < n; ++i)
            Add(source.Items(i));
    }

    // Sliding the element to the end first keeps the others in order: deleting index 0 of A B C
    // gives B C A, then B C. A bad index raises before anything moves.
    virtual void Delete(std::int32_t index) {
        MoveToEnd(index);
        DeleteLast();
    }

    // Only the first equal element goes; IndexOf raises when there is none.
    virtual void Remove(const T& value) { Delete(IndexOf(value)); }

    virtual void RemovePtr(const T* address) { Delete(IndexOfPtr(address)); }

    // Each source element takes away at most one match, so a value must appear twice in the source
    // to remove two copies.
    virtual void RemoveList(const POrderList& source) {
        for (std::int32_t i = 0; i < source.Count(); ++i) {
            try {
                Remove(source.Items(i));
            } catch (const Exception&) {
                // A value that is not here is simply skipped.
            }
        }
    }

    // Does nothing on an empty list, whereas Delete raises there.
    virtual void DeleteLast() {
        if (FCount > 0) {
            --FCount;
            delete FList[FCount];
            FList[FCount] = nullptr;
        }
    }

    // Shifts the elements between the two positions by one, moving pointers only. In A B C D,
    // moving 1 to 3 gives A C D B. With equal positions the loop does not run.
    virtual void MoveItem(std::int32_t from, std::int32_t to) {
        CheckPosition(from);
        CheckPosition(to);
        T* kept = FList[from];
        const std::int32_t step = from < to ? 1 : -1;
        for (std::int32_t k = from; k != to; k += step)
            FList[k] = FList[k + step];
        FList[to] = kept;
    }

    virtual void MoveToEnd(std::int32_t index) { MoveItem(index, FCount - 1); }

    virtual void Exchange(std::int32_t i, std::int32_t j) {
        CheckPosition(i);
        CheckPosition(j);
        T* kept = FList[i];
        FList[i] = FList[j];
        FList[j] = kept;
    }

    virtual void ExchangePtr(const T* address, std::int32_t index) {
        Exchange(IndexOfPtr(address), index);
    }

    virtual void ExchangeWithLast(std::int32_t index) { Exchange(index, FCount - 1); }

    // Adding first makes the old count a valid index, so inserting there appends.
    virtual T* Insert(const T& value, std::int32_t index) {
        T* stored = Add(value);
        MoveItem(FCount - 1, index);
        return stored;
    }

    virtual void InsertList(const POrderList& source, std::int32_t index) {
        const std::int32_t n = source.Count();
        // The growing offset preserves the source's order: X Y inserted at 1 into A B gives A X Y
        // B.
        for (std::int32_t i = 0; i < n; ++i)
            Insert(source.Items(i), index + i);
    }

    virtual void Assign(const POrderList& source) {
        // Without this test, Clear would destroy the very elements about to be copied.
        if (&source == this)
            return;
        Clear();
        FCapacity = source.FCapacity;
        delete[] FList;
        FList = new T*[FCapacity];
        for (std::int32_t i = 0; i < source.FCount; ++i) {
            FList[FCount] = new T(*source.FList[i]);
            // Counting each copy as it is stored keeps the uninitialised slots beyond FCount out
            // of reach of Clear.
            ++FCount;
        }
    }

    virtual T& Items(std::int32_t index) const { return *ItemPtr(index); }

    virtual T* ItemPtr(std::int32_t index) const {
        CheckPosition(index);
        return FList[index];
    }

    // On an empty list this asks for position -1 and so raises.
    virtual T& Last() const { return *ItemPtr(FCount - 1); }

    virtual std::int32_t Count() const { return FCount; }

    virtual std::int32_t IndexOf(const T& value) const {
        for (std::int32_t i = 0; i < FCount; ++i)
            if (*FList[i] == value)
                return i;
        throw Exception("Error element!");
    }

    virtual std::int32_t IndexOfPtr(const T* address) const {
        for (std::int32_t i = 0; i < FCount; ++i)
            if (FList[i] == address)
                return i;
        throw Exception("Error element pointer!");
    }

    virtual bool Contains(const T& value) const {
        for (std::int32_t i = 0; i < FCount; ++i)
            if (*FList[i] == value)
                return true;
        return false;
    }

    // Order matters and capacity does not; T needs only operator==.
    virtual bool Equals(const POrderList& other) const {
        if (FCount != other.FCount)
            return false;
        for (std::int32_t i = 0; i < FCount; ++i)
            if (!(*FList[i] == *other.FList[i]))
                return false;
        return true;
    }

    virtual std::int32_t CountOf(const T& value) const {
        std::int32_t n = 0;
        for (std::int32_t i = 0; i < FCount; ++i)
            if (*FList[i] == value)
                ++n;
        return n;
    }

    virtual void CheckPosition(std::int32_t index) const {
        if (index < 0 || index >= FCount)
            throw Exception("Error position!");
    }

    virtual ~POrderList() {
        // During destruction the call reaches this class's Clear, not a derived override.
        Clear();
        delete[] FList;
    }

    // Not part of the virtual interface: for inspection only.
    std::int32_t Capacity() const { return FCapacity; }

    bool operator==(const POrderList& other) const { return Equals(other); }

private:
    void Swap(POrderList& other) noexcept {
        T** list = FList;
        FList = other.FList;
        other.FList = list;
        const std::int32_t count = FCount;
        FCount = other.FCount;
        other.FCount = count;
        const std::int32_t capacity = FCapacity;
        FCapacity = other.FCapacity;
        other.FCapacity = capacity;
    }

    void Grow() {
        const std::int32_t capacity = FCapacity * 2;
        // Allocating before the old array is freed leaves the list intact if the allocation
        // throws.
        T** list = new T*[capacity];
        for (std::int32_t i = 0; i < FCount; ++i)
            list[i] = FList[i];
        delete[] FList;
        FList = list;
        FCapacity = capacity;
    }

    T** FList;
    std::int32_t FCount;
    std::int32_t FCapacity;
};
