#pragma once

#include "src/bankfiles/retorno/Campos.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <utility>
#include <vector>

namespace korva::retorno {

// Columns of the host's result rows.
enum class Coluna {
    ID,
    SITUACAO,
    CGC,
    FORNECEDOR,
    BANCO,
    AGENCIA,
    DIGITO_AGENCIA,
    CONTA_CORRENTE,
    DIGITO_CONTA_CORRENTE,
    CAMPO_TOTAL,
    NUMERO_PAGAMENTO,
    VALOR_DOCUMENTO,
    VALOR_PAGAMENTO,
    TIPO_DOCUMENTO,
    FORMA_PAGAMENTO,
    DATA_VENCIMENTO,
    DATA_PAGAMENTO,
    IR1,
    IR2,
    IR3,
    IR4,
    IR5,
    NUMERO_TITULO,
    TIPO,
    CODIGO_BANCO,
    ID_TITULO_PAGAR_MODALIDADE,
    PROCESSAR,
    AGENDAMENTO,
};
inline constexpr int kQuantidadeColunas = int(Coluna::AGENDAMENTO) + 1;

QString NomeColuna(Coluna coluna);

// How CAMPO_TOTAL is put together from the row's own stored values.
enum class FormaCampoTotal {
    NaoEscrito,
    Completo,           // BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE
    BancoFornecedor,    // BANCO/FORNECEDOR
    BancoAgenciaConta,  // BANCO/AGENCIA/CONTA_CORRENTE
    BancoAgenciaContaFornecedor,  // BANCO/AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE/FORNECEDOR
    Darf,               // BANCO/DARF/FORNECEDOR
    Gps,                // BANCO/GPS/FORNECEDOR
};

// One result row, built while the file is read and copied into the host's
// dataset only when the whole file read well. A column never written keeps
// what the host's new record holds; an emptied one is cleared.
class LinhaResultado {
public:
    void Texto(Coluna coluna, const QString& texto) { Escreve(coluna, texto); }
    // A number column from the text of a number (see NumeroDoCampo); empty clears it.
    void Numero(Coluna coluna, QStringView numero);
    void Numero(Coluna coluna, qint64 numero) { Escreve(coluna, numero); }
    void Quantia(Coluna coluna, const platform::Decimal& valor) { Escreve(coluna, valor.ToString()); }
    // An invalid date clears the column.
    void Data(Coluna coluna, const QDate& data);
    void Copia(Coluna coluna, const QVariant& valor) { Escreve(coluna, valor); }
    void Limpa(Coluna coluna) { Escreve(coluna, QVariant()); }
    void CampoTotal(FormaCampoTotal forma) { campoTotal_ = forma; }

    // What the row sets for the column; null when it leaves it as it is.
    const QVariant* Escrito(Coluna coluna) const
    {
        return (escritos_ >> int(coluna)) & 1u ? &valores_[size_t(coluna)] : nullptr;
    }
    // Calls f(coluna, valor) for the columns written, in the order first written.
    template <class F>
    void ParaCadaEscrito(F&& f) const
    {
        for (quint8 i = 0; i < quantos_; ++i)
            f(Coluna(ordem_[i]), valores_[ordem_[i]]);
    }
    // The values by column, null where nothing was written; the row is left
    // with none written.
    std::vector<QVariant> RetiraValores()
    {
        escritos_ = 0;
        quantos_ = 0;
        std::vector<QVariant> valores = std::move(valores_);
        valores_.clear();
        valores.resize(kQuantidadeColunas);
        return valores;
    }
    // A bit per column written (1 << coluna).
    quint32 Mascara() const { return escritos_; }
    FormaCampoTotal CampoTotal() const { return campoTotal_; }

private:
    void Escreve(Coluna coluna, QVariant valor)
    {
        if (valores_.empty())
            valores_.resize(kQuantidadeColunas);
        const quint32 bit = 1u << int(coluna);
        if (!(escritos_ & bit)) {
            escritos_ |= bit;
            ordem_[quantos_++] = quint8(coluna);
        }
        valores_[size_t(coluna)] = std::move(valor);
    }

    // By column: one allocation per row, handed over whole to the host's dataset.
    std::vector<QVariant> valores_;
    std::array<quint8, kQuantidadeColunas> ordem_{};
    quint8 quantos_ = 0;
    quint32 escritos_ = 0;  // a bit per column written
    FormaCampoTotal campoTotal_ = FormaCampoTotal::NaoEscrito;
};

static_assert(kQuantidadeColunas <= 32, "one bit per column");

}  // namespace korva::retorno
