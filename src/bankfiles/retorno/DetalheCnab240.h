#pragma once

#include "src/bankfiles/retorno/LinhaResultado.h"
#include "src/bankfiles/retorno/LocalizadorItens.h"

#include <QString>

namespace korva::retorno {
class Registro;
class RegistroDeBytes;
}

// The detail segments A, J, O and N of a CNAB 240 return as the readers cut
// them. The banks agree on most positions; a reader changes the few that its
// bank puts elsewhere.
namespace korva::retorno::cnab240 {

struct LayoutDetalhe {
    struct A {
        int valorDocumento = 163;
        int valorPagamento = 163;
        int dataPagamento = 155;
    } a;
    struct J {
        int banco = 18;
        int valorDocumento = 153;
        int valorPagamento = 153;
    } j;
    struct O {
        int banco = 18;
        int fornecedor = 62;
        int vencimento = 92;
        int pagamento = 100;
        int valores = 108;
        // Bank whose bar code carries branch and account; empty: none.
        QString bancoComConta = QStringLiteral("356");
    } o;
    struct N {
        int fornecedor = 58;
        int valorDocumento = 96;
        int valorPagamento = 96;
        int vencimento = 88;
        int pagamento = 88;
    } n;
    // Start of the 20-position matching number per segment.
    struct Chaves {
        int a = 74;
        int j = 183;
        int o = 123;
        int n = 18;
    } chaves;
};

// Start of the matching number of an examined segment (A, J, O or N).
int InicioChave(const LayoutDetalhe& layout, const QString& segmento);
// The same by the segment's letter (LetraDoSegmento).
int InicioChave(const LayoutDetalhe& layout, QChar segmento);

// A date field of a line: its start and its text, trimmed (a view of the
// line's characters, or of its bytes).
template <class V>
struct CampoDataDe {
    int inicio = 0;
    V texto;
    // "00000000" (or blank, when `brancoEhZero`) means the line carries no date.
    bool Zerado(bool brancoEhZero) const
    {
        return texto == QLatin1String("00000000") || (brancoEhZero && texto.isEmpty());
    }
};
using CampoData = CampoDataDe<QStringView>;

// Writes the columns that the segment's positions give (payee, bank, branch,
// account, values, due date, CAMPO_TOTAL) and returns its payment-date field.
CampoData PreencheDetalhe(const Registro& registro, const QString& segmento, const LayoutDetalhe& layout,
                        LinhaResultado& linha);
CampoData PreencheDetalhe(const Registro& registro, QChar segmento, const LayoutDetalhe& layout, LinhaResultado& linha);
// The same over a line's bytes: the date field is a view of them.
CampoDataDe<QLatin1StringView> PreencheDetalhe(const RegistroDeBytes& registro, QChar segmento, const LayoutDetalhe& layout,
                                 LinhaResultado& linha);

// The verdict of a line that carries a payment date: OK with that date when
// `aceito`, else REJEITADO without one.
void Situacao(const Registro& registro, const CampoData& pagamento, bool aceito, LinhaResultado& linha);

// What every CNAB 240 row carries: kind "D", document type 0, the item's
// title and modality, the batch's form of entry, the bank of the file and
// the five occurrence codes.
void EscreveComuns(const Registro& registro, const ItemPagamento& item, const QString& formaLancamento,
                   LinhaResultado& linha);
void EscreveComuns(const RegistroDeBytes& registro, const ItemPagamento& item, const QString& formaLancamento,
                   LinhaResultado& linha);

}  // namespace korva::retorno::cnab240
