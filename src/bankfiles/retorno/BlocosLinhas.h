#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace korva::retorno {

// A growing list of rows kept in blocks of several rows each: a row is never
// moved once built, and a long file costs one allocation per block instead
// of one per row (a deque gives a row this big a block of its own).
template <class T, std::size_t PorBloco = 32>
class BlocosLinhas {
    static_assert(PorBloco > 0, "a block holds at least one row");

    struct Bloco {
        alignas(T) unsigned char bytes[sizeof(T) * PorBloco];
        T* Em(std::size_t i) { return std::launder(reinterpret_cast<T*>(bytes) + i); }
        const T* Em(std::size_t i) const { return std::launder(reinterpret_cast<const T*>(bytes) + i); }
    };

    template <class Dono, class Valor>
    class Iterador {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Valor*;
        using reference = Valor&;

        Iterador(Dono* dono, std::size_t posicao) : dono_(dono), posicao_(posicao) {}
        reference operator*() const { return (*dono_)[posicao_]; }
        pointer operator->() const { return &(*dono_)[posicao_]; }
        Iterador& operator++()
        {
            ++posicao_;
            return *this;
        }
        Iterador operator++(int)
        {
            Iterador antes = *this;
            ++posicao_;
            return antes;
        }
        bool operator==(const Iterador& outro) const { return posicao_ == outro.posicao_; }
        bool operator!=(const Iterador& outro) const { return posicao_ != outro.posicao_; }

    private:
        Dono* dono_;
        std::size_t posicao_;
    };

public:
    using value_type = T;
    using iterator = Iterador<BlocosLinhas, T>;
    using const_iterator = Iterador<const BlocosLinhas, const T>;

    BlocosLinhas() = default;
    BlocosLinhas(BlocosLinhas&& outro) noexcept
        : blocos_(std::move(outro.blocos_)), quantos_(std::exchange(outro.quantos_, 0))
    {
    }
    BlocosLinhas& operator=(BlocosLinhas&& outro) noexcept
    {
        if (this != &outro) {
            clear();
            blocos_ = std::move(outro.blocos_);
            quantos_ = std::exchange(outro.quantos_, 0);
        }
        return *this;
    }
    BlocosLinhas(const BlocosLinhas&) = delete;
    BlocosLinhas& operator=(const BlocosLinhas&) = delete;
    ~BlocosLinhas() { clear(); }

    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        const std::size_t bloco = quantos_ / PorBloco;
        if (bloco == blocos_.size())
            blocos_.push_back(std::unique_ptr<Bloco>(new Bloco));  // not zeroed: each row builds its own place
        // Counted only once built, so a throwing constructor leaves nothing half made.
        T* linha = ::new (static_cast<void*>(blocos_[bloco]->Em(quantos_ % PorBloco))) T(std::forward<Args>(args)...);
        ++quantos_;
        return *linha;
    }
    void push_back(T&& linha) { emplace_back(std::move(linha)); }
    void push_back(const T& linha) { emplace_back(linha); }

    std::size_t size() const { return quantos_; }
    bool empty() const { return quantos_ == 0; }
    T& operator[](std::size_t i) { return *blocos_[i / PorBloco]->Em(i % PorBloco); }
    const T& operator[](std::size_t i) const { return *blocos_[i / PorBloco]->Em(i % PorBloco); }
    T& back() { return (*this)[quantos_ - 1]; }
    const T& back() const { return (*this)[quantos_ - 1]; }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, quantos_); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, quantos_); }

    // Destroys the rows, last first, and gives the blocks back.
    void clear()
    {
        while (quantos_ > 0) {
            --quantos_;
            (*this)[quantos_].~T();
        }
        blocos_.clear();
    }

private:
    std::vector<std::unique_ptr<Bloco>> blocos_;
    std::size_t quantos_ = 0;
};

}  // namespace korva::retorno
