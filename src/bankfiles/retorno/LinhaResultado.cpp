#include "src/bankfiles/retorno/LinhaResultado.h"

#include <QDateTime>

#include <array>
#include <bit>

namespace korva::retorno {

QString NomeColuna(Coluna coluna)
{
    static const std::array<const char*, kQuantidadeColunas> nomes = {
        "ID", "SITUACAO", "CGC", "FORNECEDOR", "BANCO", "AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE",
        "DIGITO_CONTA_CORRENTE", "CAMPO_TOTAL", "NUMERO_PAGAMENTO", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO",
        "TIPO_DOCUMENTO", "FORMA_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "IR1", "IR2", "IR3", "IR4", "IR5",
        "NUMERO_TITULO", "TIPO", "CODIGO_BANCO", "ID_TITULO_PAGAR_MODALIDADE", "PROCESSAR", "AGENDAMENTO",
    };
    return QLatin1String(nomes[size_t(coluna)]);
}

void LinhaResultado::Numero(Coluna coluna, QStringView numero)
{
    // Whole numbers travel as integers: the host's column converts them without parsing.
    if (numero.size() <= 18) {
        auto valor = ValorDosDigitos(numero);
        if (!valor) {
            bool inteiro = false;
            if (const qint64 lido = numero.toLongLong(&inteiro); inteiro)
                valor = lido;
        }
        if (valor) {
            Numero(coluna, *valor);
            return;
        }
    }
    Texto(coluna, TextoDoCampo(numero));
}

void LinhaResultado::Quantia(Coluna coluna, const platform::Decimal& valor)
{
    // Every layout's amounts are whole cents; any other scale keeps its text.
    if (valor.Scale() == 2) {
        try {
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
    switch (valor.typeId()) {
    case QMetaType::UnknownType:
        Limpa(coluna);
        return;
    case QMetaType::LongLong:
        Numero(coluna, valor.toLongLong());
        return;
    case QMetaType::QString:
        Texto(coluna, *static_cast<const QString*>(valor.constData()));
        return;
    default:
        outros_.push_back(valor);
        Escreve(coluna, ValorColuna::Tipo::Outro, qint64(outros_.size() - 1));
        return;
    }
}

std::vector<QVariant> LinhaResultado::RetiraValores()
{
    std::vector<QVariant> valores(kQuantidadeColunas);
    for (quint32 resto = escritos_; resto != 0; resto &= resto - 1) {
        const size_t c = size_t(std::countr_zero(resto));
        valores[c] = ComoVariant(valores_[c]);
        valores_[c] = ValorColuna();
    }
    escritos_ = 0;
    quantos_ = 0;
    outros_.clear();
    return valores;
}

QVariant ValorColuna::ComoVariant(const std::vector<QVariant>& outros) const
{
    switch (tipo_) {
    case Tipo::Nulo:
        return {};
    case Tipo::Inteiro:
        return QVariant(numero_);
    case Tipo::Texto:
        return QVariant(texto_);
    case Tipo::Centavos:
        return QVariant(platform::Decimal::FromCents(numero_).ToString());
    case Tipo::Dia:
        // A wall-clock moment, as date columns hold them; a local one would
        // cost a time-zone lookup per value.
        return QVariant(QDateTime(QDate::fromJulianDay(numero_), QTime(0, 0), Qt::UTC));
    case Tipo::Outro:
        return outros[size_t(numero_)];
    }
    return {};
}

}  // namespace korva::retorno
