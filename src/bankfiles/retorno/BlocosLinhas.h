#pragma once

#include <algorithm>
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

    // Empty blocks kept by whoever reads several lists in turn: a list given
    // one takes its blocks from it and gives them back when cleared, so the
    // next list finds its memory already in place (given back to the system,
    // it would be faulted in again page by page).
    // It keeps at most `maximo` blocks: what a larger list gives back beyond
    // them is freed.
    class Reserva {
    public:
        explicit Reserva(std::size_t maximo = std::size_t(-1)) : maximo_(maximo) {}
        std::size_t Livres() const { return livres_.size(); }

    private:
        friend class BlocosLinhas;
        std::vector<std::unique_ptr<Bloco>> livres_;
        std::size_t maximo_;
    };

    BlocosLinhas() = default;
    explicit BlocosLinhas(std::shared_ptr<Reserva> reserva) : reserva_(std::move(reserva)) {}
    BlocosLinhas(BlocosLinhas&& outro) noexcept
        : blocos_(std::move(outro.blocos_)), quantos_(std::exchange(outro.quantos_, 0)),
          reserva_(std::move(outro.reserva_))
    {
    }
    BlocosLinhas& operator=(BlocosLinhas&& outro) noexcept
    {
        if (this != &outro) {
            clear();
            blocos_ = std::move(outro.blocos_);
            quantos_ = std::exchange(outro.quantos_, 0);
            reserva_ = std::move(outro.reserva_);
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
            blocos_.push_back(NovoBloco());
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

    // Destroys the rows, last first, and gives the blocks back (to the
    // reserve, when the list has one).
    void clear()
    {
        while (quantos_ > 0) {
            --quantos_;
            (*this)[quantos_].~T();
        }
        if (reserva_) {
            try {
                auto& livres = reserva_->livres_;
                const std::size_t cabem = reserva_->maximo_ - std::min(reserva_->maximo_, livres.size());
                const std::size_t guardados = std::min(blocos_.size(), cabem);
                livres.reserve(livres.size() + guardados);
                for (std::size_t i = 0; i < guardados; ++i)
                    livres.push_back(std::move(blocos_[i]));
            } catch (const std::bad_alloc&) {
                // No room to keep them: they are simply freed.
            }
        }
        blocos_.clear();
    }

private:
    std::unique_ptr<Bloco> NovoBloco()
    {
        if (reserva_ && !reserva_->livres_.empty()) {
            std::unique_ptr<Bloco> bloco = std::move(reserva_->livres_.back());
            reserva_->livres_.pop_back();
            return bloco;
        }
        return std::unique_ptr<Bloco>(new Bloco);  // not zeroed: each row builds its own place
    }

    std::vector<std::unique_ptr<Bloco>> blocos_;
    std::size_t quantos_ = 0;
    std::shared_ptr<Reserva> reserva_;
};

}  // namespace korva::retorno
