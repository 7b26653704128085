#include "src/bankfiles/retorno/LinhaResultado.h"

#include <QDateTime>

#include <array>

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
            Escreve(coluna, QVariant(*valor));
            return;
        }
    }
    Escreve(coluna, QVariant(TextoDoCampo(numero)));
}

void LinhaResultado::Data(Coluna coluna, const QDate& data)
{
    // A wall-clock moment, as date columns hold them; a local one would cost
    // a time-zone lookup per value.
    Escreve(coluna, data.isValid() ? QVariant(QDateTime(data, QTime(0, 0), Qt::UTC)) : QVariant());
}

}  // namespace korva::retorno
