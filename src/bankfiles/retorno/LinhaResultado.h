#pragma once

#include "src/bankfiles/retorno/Campos.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <cstring>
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

// What a row holds for one column, kept in the compact form the reading
// produced (a number, a place in the row's text store, whole cents, a day)
// and turned into the host's value only when the row reaches the dataset.
class ValorColuna {
public:
    enum class Tipo : quint8 { Nulo, Inteiro, Texto, Centavos, Dia, Outro };

    ValorColuna() = default;  // value-initialised (ValorColuna()): null
    Tipo Forma() const { return tipo_; }
    qint64 Inteiro() const { return Numero(); }

private:
    friend class LinhaResultado;
    // Inteiro; Centavos; Dia: Julian day; Outro: index of the value; Texto:
    // where the text lies in the row's store (see LinhaResultado), or, for a
    // text kept as a view, its first character (or byte).
    // No member initialisers: a new row leaves its values unwritten (only
    // the columns it writes are ever read); ValorColuna() is a null one.
    // The number in two halves: a value of 12 bytes instead of 16 (a
    // long file's rows are far larger than the cache, so every byte of a row
    // is a byte from memory).
    qint64 Numero() const
    {
        qint64 numero;
        std::memcpy(&numero, numero_, sizeof numero);
        return numero;
    }
    void Numero(qint64 numero) { std::memcpy(numero_, &numero, sizeof numero); }

    quint32 numero_[2];
    Tipo tipo_;
    quint8 vista_;       // a Texto kept as a view outside the row: kSemVista, kVistaDeTexto, kVistaDeBytes
    quint16 tamanho_;    // its length
};

// How a Texto value is held: in the row, or as a view of UTF-16 text or of
// Windows-1252 bytes (decoded when taken).
inline constexpr quint8 kSemVista = 0;
inline constexpr quint8 kVistaDeTexto = 1;
inline constexpr quint8 kVistaDeBytes = 2;

// One result row, built while the file is read and copied into the host's
// dataset only when the whole file read well. A column never written keeps
// what the host's new record holds; an emptied one is cleared.
class LinhaResultado {
public:
    // The text store, values and order are left unwritten (user-provided: a
    // new row is not zeroed).
    LinhaResultado() {}

    // The text is copied into the row: a view of the line may be given.
    void Texto(Coluna coluna, QStringView texto);
    // The same without a copy: the text must outlive the row. For views of
    // the file's lines, which the reading's result keeps (see
    // ResultadoLeitura), and for texts that are never freed.
    void TextoSemCopia(Coluna coluna, QStringView texto)
    {
        if (texto.size() > kMaiorVista) {
            Texto(coluna, texto);
            return;
        }
        Escreve(coluna, ValorColuna::Tipo::Texto, qint64(reinterpret_cast<quintptr>(texto.utf16())));
        ValorColuna& valor = valores_[size_t(coluna)];
        valor.vista_ = kVistaDeTexto;
        valor.tamanho_ = quint16(texto.size());
    }
    // The same for Windows-1252 bytes of the file, decoded when the value
    // is taken (ComoVariant, TextoDe).
    void TextoSemCopia(Coluna coluna, QLatin1StringView bytes)
    {
        if (bytes.size() > kMaiorVista) {
            TextoDeBytes(coluna, bytes);
            return;
        }
        Escreve(coluna, ValorColuna::Tipo::Texto, qint64(reinterpret_cast<quintptr>(bytes.data())));
        ValorColuna& valor = valores_[size_t(coluna)];
        valor.vista_ = kVistaDeBytes;
        valor.tamanho_ = quint16(bytes.size());
    }
    // A number column from the text of a number (see NumeroDoCampo); empty clears it.
    void Numero(Coluna coluna, QStringView numero);
    // The same from the bytes of a number field.
    void Numero(Coluna coluna, QLatin1StringView numero);
    void Numero(Coluna coluna, qint64 numero) { Escreve(coluna, ValorColuna::Tipo::Inteiro, numero); }
    void Quantia(Coluna coluna, const platform::Decimal& valor);
    // An invalid date clears the column.
    void Data(Coluna coluna, const QDate& data);
    void Copia(Coluna coluna, const QVariant& valor);
    void Limpa(Coluna coluna) { Escreve(coluna, ValorColuna::Tipo::Nulo, 0); }
    void CampoTotal(FormaCampoTotal forma) { campoTotal_ = forma; }

    // What the row sets for the column; null when it leaves it as it is.
    const ValorColuna* Escrito(Coluna coluna) const
    {
        return (escritos_ >> int(coluna)) & 1u ? &valores_[size_t(coluna)] : nullptr;
    }
    // The text of a Texto value, valid while the row is and is not written.
    // A value kept as bytes has no text to view: null (see the next one).
    QStringView TextoDe(const ValorColuna& valor) const;
    // The text of a Texto value of any form: one kept as bytes is decoded
    // into `guarda`, and the view is of it.
    QStringView TextoDe(const ValorColuna& valor, QString& guarda) const;
    // The written value as the host's column receives it: integers as
    // qint64, texts and amounts ("1234.05") as QString, days as a UTC
    // midnight QDateTime.
    QVariant ComoVariant(const ValorColuna& valor) const;
    // Calls f(coluna, valor) for the columns written, in the order first
    // written, with the value as the host's column receives it.
    template <class F>
    void ParaCadaEscrito(F&& f) const
    {
        for (quint8 i = 0; i < quantos_; ++i)
            f(Coluna(ordem_[i]), ComoVariant(valores_[ordem_[i]]));
    }
    // The values by column as the host receives them, null where nothing was
    // written; the row is left with none written.
    std::vector<QVariant> RetiraValores();
    // A bit per column written (1 << coluna).
    quint32 Mascara() const { return escritos_; }
    FormaCampoTotal CampoTotal() const { return campoTotal_; }

    // Characters of text a row keeps in itself; longer texts are kept apart.
    static constexpr int kCapacidadeTextos = 96;
    // Longest text kept as a view; a longer one is copied.
    static constexpr qsizetype kMaiorVista = 0xFFFF;

private:
    void TextoDeBytes(Coluna coluna, QLatin1StringView bytes);
    void Escreve(Coluna coluna, ValorColuna::Tipo tipo, qint64 numero)
    {
        const quint32 bit = 1u << int(coluna);
        if (!(escritos_ & bit)) {
            escritos_ |= bit;
            ordem_[quantos_++] = quint8(coluna);
        }
        ValorColuna& valor = valores_[size_t(coluna)];
        valor.tipo_ = tipo;
        valor.Numero(numero);
        valor.vista_ = kSemVista;
    }

    // Inline, by column, and the texts in one store of the row: no
    // allocation per text and nothing to free while a long file is read.
    // Values and order are left unwritten too: the bits of escritos_ and
    // quantos_ tell what holds something, and zeroing them cost a new row
    // more than the writes themselves.
    std::array<ValorColuna, kQuantidadeColunas> valores_;
    std::array<char16_t, kCapacidadeTextos> textos_;
    std::vector<QVariant> outros_;  // values copied in of any other type, and long texts
    std::array<quint8, kQuantidadeColunas> ordem_;
    quint8 quantos_ = 0;
    quint16 usados_ = 0;  // characters of textos_ taken
    quint32 escritos_ = 0;  // a bit per column written
    FormaCampoTotal campoTotal_ = FormaCampoTotal::NaoEscrito;
};

static_assert(kQuantidadeColunas <= 32, "one bit per column");
static_assert(sizeof(ValorColuna) == 12, "a value of a row takes 12 bytes");

}  // namespace korva::retorno
