/*
 * Exercises a list that stores its rows in fixed-size blocks, using an element type that counts
 * its living instances in one static counter. The tests zero that counter first, since they share
 * it, then compare it with the rows a list should hold after growing, moving, clearing or going
 * out of scope. Row addresses are the second witness: they show that growth and moves leave rows
 * where they were built, and that a reserve hands old blocks to the next list.
 */
#include "src/bankfiles/retorno/BlocosLinhas.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace korva::retorno {
namespace {

// Counts the rows alive, and can refuse to be built.
struct Contada {
    static inline int vivas = 0;
    int valor;
    explicit Contada(int v) : valor(v)
    {
        // The throw comes before the increment because a constructor that throws gets no matching
        // destructor call; counting first would leave vivas one too high.
        if (v < 0)
            throw std::runtime_error("recusada");
        ++vivas;
    }
    // The moved-from row still lives until its own destructor runs, so the new one adds to the
    // count and each destructor has one construction to cancel.
    Contada(Contada&& outra) noexcept : valor(outra.valor) { ++vivas; }
    ~Contada() { --vivas; }
};

TEST(BlocosLinhas, KeepsEachRowInPlaceAndInOrderAcrossBlocks)
{
    Contada::vivas = 0;
    {
        BlocosLinhas<Contada, 3> linhas;
        std::vector<const Contada*> enderecos;
        for (int i = 0; i < 10; ++i)
            enderecos.push_back(&linhas.emplace_back(i));
        // The temporary is gone at the end of this statement, so the count of 11 below covers the
        // stored rows alone.
        linhas.push_back(Contada(10));
        ASSERT_EQ(linhas.size(), 11u);
        EXPECT_EQ(Contada::vivas, 11);
        // Eleven rows in blocks of 3 take four blocks; equal addresses show that opening a later
        // block did not relocate the earlier ones.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(&linhas[size_t(i)], enderecos[size_t(i)]) << "row " << i;
        std::vector<int> lidos;
        for (const Contada& linha : std::as_const(linhas))
            lidos.push_back(linha.valor);
        EXPECT_EQ(lidos, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(linhas.back().valor, 10);
    }
    EXPECT_EQ(Contada::vivas, 0);
}

TEST(BlocosLinhas, ARowThatFailsToBuildIsNotCounted)
{
    Contada::vivas = 0;
    {
        BlocosLinhas<Contada, 2> linhas;
        linhas.emplace_back(1);
        linhas.emplace_back(2);
        EXPECT_THROW(linhas.emplace_back(-1), std::runtime_error);  // would open a new block
        EXPECT_EQ(linhas.size(), 2u);
        // The next row must land at index 2, the place the failed one would have taken.
        linhas.emplace_back(3);
        ASSERT_EQ(linhas.size(), 3u);
        EXPECT_EQ(linhas[2].valor, 3);
    }
    EXPECT_EQ(Contada::vivas, 0);
}

TEST(BlocosLinhas, MovingHandsOverTheRowsAndLeavesTheSourceEmpty)
{
    Contada::vivas = 0;
    {
        BlocosLinhas<Contada, 2> origem;
        for (int i = 0; i < 5; ++i)
            origem.emplace_back(i);
        // Row 2 is the first of the second block (0,1 | 2,3 | 4).
        const Contada* terceira = &origem[2];
        BlocosLinhas<Contada, 2> destino(std::move(origem));
        EXPECT_TRUE(origem.empty());
        ASSERT_EQ(destino.size(), 5u);
        EXPECT_EQ(&destino[2], terceira);
        BlocosLinhas<Contada, 2> outro;
        outro.emplace_back(99);
        // Assignment must destroy the row 99 already held: six rows are alive before it and five
        // after.
        outro = std::move(destino);
        EXPECT_EQ(Contada::vivas, 5);
        ASSERT_EQ(outro.size(), 5u);
        EXPECT_EQ(outro[4].valor, 4);
        outro.clear();
        EXPECT_TRUE(outro.empty());
        EXPECT_EQ(Contada::vivas, 0);
    }
    EXPECT_EQ(Contada::vivas, 0);
}

using Lista = BlocosLinhas<Contada, 2>;

// Where each block of the list begins: its first row.
std::set<const void*> Blocos(const Lista& linhas)
{
    std::set<const void*> blocos;
    // The step of 2 matches the block size in Lista; change both together.
    for (size_t i = 0; i < linhas.size(); i += 2)
        blocos.insert(&linhas[i]);
    return blocos;
}

TEST(BlocosLinhas, TheNextListOfAReserveIsBuiltInTheBlocksTheLastGaveBack)
{
    Contada::vivas = 0;
    const auto reserva = std::make_shared<Lista::Reserva>();
    std::set<const void*> primeiros;
    {
        Lista linhas(reserva);
        for (int i = 0; i < 5; ++i)
            linhas.emplace_back(i);
        primeiros = Blocos(linhas);
    }
    EXPECT_EQ(Contada::vivas, 0) << "every row is still destroyed";
    EXPECT_EQ(reserva->Livres(), 3u);

    // Moved and then cleared: the blocks still go back to the list's reserve.
    Lista origem(reserva);
    for (int i = 10; i < 15; ++i)
        origem.emplace_back(i);
    EXPECT_EQ(reserva->Livres(), 0u);
    // Sets compare the addresses without regard to the order in which the reserve hands the blocks
    // out.
    EXPECT_EQ(Blocos(origem), primeiros);
    Lista destino(std::move(origem));
    EXPECT_EQ(destino[4].valor, 14);
    destino.clear();
    EXPECT_EQ(reserva->Livres(), 3u);
    EXPECT_EQ(Contada::vivas, 0);

    // A longer list takes the kept blocks and then new ones.
    Lista longa(reserva);
    for (int i = 0; i < 9; ++i)
        longa.emplace_back(i);
    // Nine rows need five blocks, so the three kept ones are used up and two are new.
    EXPECT_EQ(reserva->Livres(), 0u);
    ASSERT_EQ(longa.size(), 9u);
    EXPECT_EQ(longa[8].valor, 8);
}

TEST(BlocosLinhas, AReserveKeepsNoMoreBlocksThanItsMaximumAndAListWithoutOneKeepsNone)
{
    Contada::vivas = 0;
    const auto reserva = std::make_shared<Lista::Reserva>(2);
    {
        Lista linhas(reserva);
        for (int i = 0; i < 7; ++i)  // four blocks
            linhas.emplace_back(i);
    }
    EXPECT_EQ(reserva->Livres(), 2u);
    EXPECT_EQ(Contada::vivas, 0);

    Lista semReserva;
    semReserva.emplace_back(1);
    semReserva = Lista(reserva);  // the old rows are cleared, and the list now has the reserve
    EXPECT_EQ(Contada::vivas, 0);
    semReserva.emplace_back(2);
    // The reserve held two free blocks, and the first row of the list takes one.
    EXPECT_EQ(reserva->Livres(), 1u);
}

}  // namespace
}  // namespace korva::retorno
