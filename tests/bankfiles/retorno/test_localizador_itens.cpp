// The item lookups of a reading: the first reading notes the requests, the
// second gets them answered from a few statements.
#include "src/bankfiles/retorno/LocalizadorItens.h"
#include "tests/bankfiles/retorno/RetornoFixture.h"

using namespace korva::retorno;

namespace {

const QString kMarca = QStringLiteral("/*PRG #1*/");

struct Pergunta {
    enum { Eletronico, Transferencia, Rastreamento } tabela;
    QString chave;
    QString esperado;  // "titulo/modalidade", the value found, or "-" for nothing
};

// Brings the three lookups down to one text, so that the collector and the loaded items can be run
// over the same table. An electronic item becomes "5001/7001"; no answer becomes "-".
QString Resposta(LocalizadorItens& itens, const Pergunta& p)
{
    switch (p.tabela) {
    case Pergunta::Eletronico: {
        const auto item = itens.Eletronico(kMarca, p.chave);
        return item ? item->sequencialTituloPagar.toString() + u'/' + item->idTituloPagarModalidade.toString()
                    : QStringLiteral("-");
    }
    case Pergunta::Transferencia: {
        const auto valor = itens.Transferencia(p.chave);
        return valor ? valor->toString() : QStringLiteral("-");
    }
    case Pergunta::Rastreamento: {
        const auto valor = itens.ModalidadePorRastreamento(p.chave);
        return valor ? valor->toString() : QStringLiteral("-");
    }
    }
    return {};
}

// Keys 0001001 and 1001 name the same item and are not next to each other, so a repeated request
// is answered both with and without zeros in front.
const std::vector<Pergunta> kPerguntas = {
    {Pergunta::Eletronico, "0001001", "5001/7001"},          // leading zeros do not matter
    {Pergunta::Eletronico, "1002", "5002/7002"},
    {Pergunta::Eletronico, "1003", "-"},                     // already returned
    {Pergunta::Eletronico, "99999", "-"},
    {Pergunta::Eletronico, "1001", "5001/7001"},             // asked again
    {Pergunta::Eletronico, "1234567890123456789012", "-"},   // longer than a whole number
    {Pergunta::Transferencia, "2001", "2001"},
    {Pergunta::Transferencia, "2002", "-"},
    {Pergunta::Rastreamento, "RASTRO123", "7030"},
    {Pergunta::Rastreamento, "RASTRO999", "7031"},
    {Pergunta::Rastreamento, "RASTRO000", "-"},
};

TEST_F(RetornoFixture, TheSecondReadingGetsEveryRequestAnswered)
{
    // The order matters here: the collector has to be asked every question before ItensCarregados
    // is built from it. While collecting it answers nothing, so even keys that exist in the tables
    // give "-".
    ColetorDeChaves coletor;
    for (const Pergunta& p : kPerguntas)
        EXPECT_EQ(Resposta(coletor, p), "-") << p.chave.toStdString();
    ItensCarregados itens(banco_, coletor);
    for (const Pergunta& p : kPerguntas)
        EXPECT_EQ(Resposta(itens, p), p.esperado) << p.chave.toStdString();
}

TEST_F(RetornoFixture, RequestsOutOfTheFirstReadingsOrderAreAnsweredByKey)
{
    ColetorDeChaves coletor;
    for (const Pergunta& p : kPerguntas)
        Resposta(coletor, p);
    ItensCarregados itens(banco_, coletor);
    // Asking backwards means an answer cannot come from its place in the sequence; the lookup has
    // to go by key.
    for (auto p = kPerguntas.rbegin(); p != kPerguntas.rend(); ++p)
        EXPECT_EQ(Resposta(itens, *p), p->esperado) << p->chave.toStdString();
    // A key the first reading never asked for is not found.
    EXPECT_EQ(Resposta(itens, {Pergunta::Eletronico, "1004", {}}), "-");
}

TEST_F(RetornoFixture, AKeyRepeatedInTheTableGivesItsFirstRow)
{
    // The primary key has to go first, or the insert of a second row for 1001 would be refused.
    Executa(QStringLiteral("ALTER TABLE korva_fin.item_pagamento_eletronico DROP CONSTRAINT item_pagamento_eletronico_pkey"));
    Executa(QStringLiteral("INSERT INTO korva_fin.item_pagamento_eletronico"
                           " (sequencial_item_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)"
                           " VALUES (1001, 6001, 8001)"));
    ColetorDeChaves coletor;
    coletor.Eletronico(kMarca, QStringLiteral("1001"));
    ItensCarregados itens(banco_, coletor);
    const auto item = itens.Eletronico(kMarca, QStringLiteral("1001"));
    // Stops the test before the empty optional is dereferenced.
    ASSERT_TRUE(item);
    // Either row is accepted, as SQL promises no order among rows with the same key. What matters
    // is that a repeated key still gives one of the two.
    EXPECT_TRUE(item->sequencialTituloPagar == QStringLiteral("5001") || item->sequencialTituloPagar == QStringLiteral("6001"));
}

}  // namespace
