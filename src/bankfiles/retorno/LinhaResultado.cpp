/*
 * Stores column values in a compact per-row form and turns them back into the host's QVariant on
 * request. The writing methods end in Escreve, which marks the column in escritos_, while copied
 * text goes to textos_ or, when it does not fit, to outros_. TextoDe and ComoVariant undo that
 * encoding, so each packing rule here has a matching reader that must change with it.
 * RetiraValores converts what was written and then empties the stores, after which views taken
 * from the row no longer hold.
 */
#include "src/bankfiles/retorno/LinhaResultado.h"

#include "src/bankfiles/retorno/ArquivoRetorno.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <bit>

namespace korva::retorno {

QString NomeColuna(Coluna coluna)
{
    // Indexed by the enum's value, so the names must stand in the order of Coluna. The compiler
    // rejects a surplus name but not a swapped or missing one.
    static const std::array<const char*, kQuantidadeColunas> nomes = {
        "ID", "SITUACAO", "CGC", "FORNECEDOR", "BANCO", "AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE",
        "DIGITO_CONTA_CORRENTE", "CAMPO_TOTAL", "NUMERO_PAGAMENTO", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO",
        "TIPO_DOCUMENTO", "FORMA_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "IR1", "IR2", "IR3", "IR4", "IR5",
        "NUMERO_TITULO", "TIPO", "CODIGO_BANCO", "ID_TITULO_PAGAR_MODALIDADE", "PROCESSAR", "AGENDAMENTO",
    };
    return QLatin1String(nomes[size_t(coluna)]);
}

namespace {

// A text in the row's store: its start, its length, and whether it was a
// null text (the host tells a null text from an empty one).
constexpr qint64 kTextoNulo = qint64(1) << 40;

// Start goes in bits 16 and up, length in the low 16 bits, the null mark in bit 40: start 5 and
// length 3 give 0x50003. The result is never negative, which leaves the sign free to mark texts
// kept in outros_.
qint64 LugarDoTexto(int inicio, qsizetype tamanho, bool nulo)
{
    return (qint64(inicio) << 16) | qint64(tamanho) | (nulo ? kTextoNulo : 0);
}

// Calls f with the text of Windows-1252 bytes: null for null bytes, widened on
// the stack when short (a field), else decoded.
template <class F>
auto ComOTexto(QLatin1StringView bytes, F&& f)
{
    if (bytes.isNull())
        return f(QStringView());
    constexpr qsizetype kCurto = 64;
    if (bytes.size() <= kCurto) {
        char16_t largos[kCurto];
        for (qsizetype i = 0; i < bytes.size(); ++i)
            largos[i] = CaractereWindows1252(static_cast<unsigned char>(bytes.data()[i])).unicode();
        // The view points into this frame's array, so f must copy what it keeps and not return the
        // view itself.
        return f(QStringView(largos, bytes.size()));
    }
    const QString texto = DecodificaWindows1252(QByteArrayView(bytes.data(), bytes.size()));
    return f(QStringView(texto));
}

QLatin1StringView BytesDe(qint64 numero, quint16 tamanho)
{
    return QLatin1StringView(reinterpret_cast<const char*>(quintptr(numero)), qsizetype(tamanho));
}

}  // namespace

void LinhaResultado::TextoDeBytes(Coluna coluna, QLatin1StringView bytes)
{
    ComOTexto(bytes, [&](QStringView texto) { Texto(coluna, texto); });
}

void LinhaResultado::Numero(Coluna coluna, QLatin1StringView numero)
{
    // Any 18 digits fit a qint64, so the length check rules out overflow.
    if (numero.size() <= 18)
        if (const auto valor = ValorDosDigitos(numero)) {
            Numero(coluna, *valor);
            return;
        }
    ComOTexto(numero, [&](QStringView texto) { Numero(coluna, texto); });
}

QStringView LinhaResultado::TextoDe(const ValorColuna& valor, QString& guarda) const
{
    if (valor.tipo_ == ValorColuna::Tipo::Texto && valor.vista_ == kVistaDeBytes) {
        // The decoded text needs an owner that outlives this call; the returned view lasts only as
        // long as guarda is unchanged.
        guarda = ComOTexto(BytesDe(valor.Numero(), valor.tamanho_),
                           [](QStringView texto) { return texto.isNull() ? QString() : texto.toString(); });
        return guarda;
    }
    return TextoDe(valor);
}

void LinhaResultado::Texto(Coluna coluna, QStringView texto)
{
    // Space is only ever taken at the end: writing a column twice uses room for both texts. With
    // 90 characters taken, a text of 6 still fits and one of 7 goes to outros_.
    if (texto.size() <= kCapacidadeTextos - usados_) {
        const int inicio = usados_;
        std::copy(texto.utf16(), texto.utf16() + texto.size(), textos_.begin() + inicio);
        usados_ = quint16(inicio + texto.size());
        Escreve(coluna, ValorColuna::Tipo::Texto, LugarDoTexto(inicio, texto.size(), texto.isNull()));
        return;
    }
    // Kept apart, as a negative index of outros_.
    outros_.emplace_back(texto.toString());
    // The size is read after the append, so index 0 is stored as -1 and index 1 as -2; zero stays
    // a valid place in textos_.
    Escreve(coluna, ValorColuna::Tipo::Texto, -qint64(outros_.size()));
}

QStringView LinhaResultado::TextoDe(const ValorColuna& valor) const
{
    if (valor.tipo_ != ValorColuna::Tipo::Texto || valor.vista_ == kVistaDeBytes)
        return {};
    if (valor.vista_ == kVistaDeTexto)
        return QStringView(reinterpret_cast<const char16_t*>(quintptr(valor.Numero())), qsizetype(valor.tamanho_));
    // Must come before the null test: a negative number has its high bits set, and -1 would pass
    // for a null text.
    if (valor.Numero() < 0) {
        const QVariant& apart = outros_[size_t(-valor.Numero() - 1)];
        return *static_cast<const QString*>(apart.constData());
    }
    if (valor.Numero() & kTextoNulo)
        return {};
    static constexpr char16_t kVazio[] = u"";
    const qsizetype inicio = qsizetype((valor.Numero() >> 16) & 0xFFFF);
    const qsizetype tamanho = qsizetype(valor.Numero() & 0xFFFF);
    // An empty text is still no null one.
    return tamanho == 0 ? QStringView(kVazio, 0) : QStringView(textos_.data() + inicio, tamanho);
}

void LinhaResultado::Numero(Coluna coluna, QStringView numero)
{
    // Whole numbers travel as integers: the host's column converts them without parsing.
    if (numero.size() <= 18) {
        auto valor = ValorDosDigitos(numero);
        if (!valor) {
            bool inteiro = false;
            // Takes what plain digits do not cover, such as a signed "-12". Whatever fails here
            // too is kept as text.
            if (const qint64 lido = numero.toLongLong(&inteiro); inteiro)
                valor = lido;
        }
        if (valor) {
            Numero(coluna, *valor);
            return;
        }
    }
    Texto(coluna, numero);
}

void LinhaResultado::Quantia(Coluna coluna, const platform::Decimal& valor)
{
    // Every layout's amounts are whole cents; any other scale keeps its text.
    if (valor.Scale() == 2) {
        try {
            // ToCents is evaluated before Escreve is entered, so a throw leaves the column
            // untouched for the text fallback. 1234.05 is stored as 123405.
            Escreve(coluna, ValorColuna::Tipo::Centavos, valor.ToCents());
            return;
        } catch (...) {
            // beyond 64 bits: written as its text below
        }
    }
    Texto(coluna, valor.ToString());
}

void LinhaResultado::Data(Coluna coluna, const QDate& data)
{
    if (data.isValid())
        Escreve(coluna, ValorColuna::Tipo::Dia, data.toJulianDay());
    else
        Limpa(coluna);
}

void LinhaResultado::Copia(Coluna coluna, const QVariant& valor)
{
    // Only qint64 and QString have a compact form here; another integer type, such as int, is kept
    // whole in outros_.
    switch (valor.typeId()) {
    case QMetaType::UnknownType:
        Limpa(coluna);
        return;
    case QMetaType::LongLong:
        Numero(coluna, *static_cast<const qint64*>(valor.constData()));
        return;
    case QMetaType::QString:
        Texto(coluna, *static_cast<const QString*>(valor.constData()));
        return;
    default:
        outros_.push_back(valor);
        // Outro uses the plain index from zero, unlike long texts, which share outros_ under
        // negative numbers; the type tells the two apart.
        Escreve(coluna, ValorColuna::Tipo::Outro, qint64(outros_.size() - 1));
        return;
    }
}

std::vector<QVariant> LinhaResultado::RetiraValores()
{
    std::vector<QVariant> valores(kQuantidadeColunas);
    // Each round clears the lowest set bit, so columns come in enum order, not in the order
    // written: 0b1010 visits 1, then 3.
    for (quint32 resto = escritos_; resto != 0; resto &= resto - 1) {
        const size_t c = size_t(std::countr_zero(resto));
        valores[c] = ComoVariant(valores_[c]);
        valores_[c] = ValorColuna();
    }
    // Reset only after the loop, since ComoVariant still reads textos_ and outros_. campoTotal_
    // keeps its value.
    escritos_ = 0;
    quantos_ = 0;
    usados_ = 0;
    outros_.clear();
    return valores;
}

QVariant LinhaResultado::ComoVariant(const ValorColuna& valor) const
{
    switch (valor.tipo_) {
    case ValorColuna::Tipo::Nulo:
        return {};
    case ValorColuna::Tipo::Inteiro:
        return QVariant(valor.Numero());
    case ValorColuna::Tipo::Texto: {
        if (valor.vista_ == kVistaDeBytes)
            return ComOTexto(BytesDe(valor.Numero(), valor.tamanho_), [](QStringView texto) {
                return texto.isNull() ? QVariant(QString()) : QVariant(TextoDoCampo(texto));
            });
        // For a view the number is an address, whose sign means nothing, so the index is tried
        // only without one. The stored QVariant is returned directly, with no new string built.
        if (valor.vista_ == kSemVista && valor.Numero() < 0)
            return outros_[size_t(-valor.Numero() - 1)];
        const QStringView texto = TextoDe(valor);
        if (texto.isNull())
            return QVariant(QString());
        // Short codes come back as the shared texts they were read as.
        return QVariant(TextoDoCampo(texto));
    }
    case ValorColuna::Tipo::Centavos:
        return QVariant(platform::Decimal::FromCents(valor.Numero()).ToString());
    case ValorColuna::Tipo::Dia:
        // A wall-clock moment, as date columns hold them; a local one would
        // cost a time-zone lookup per value.
        return QVariant(QDateTime(QDate::fromJulianDay(valor.Numero()), QTime(0, 0), Qt::UTC));
    case ValorColuna::Tipo::Outro:
        return outros_[size_t(valor.Numero())];
    }
    return {};
}

}  // namespace korva::retorno
