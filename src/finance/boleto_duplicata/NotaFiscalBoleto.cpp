/*
 * Builds the invoice note of a title from its observation rows and cuts it into the two printed
 * rows.
 */
#include "src/finance/boleto_duplicata/NotaFiscalBoleto.h"

#include "platform/db/Query.h"
#include "src/finance/boleto_duplicata/ConfiguracaoImpressao.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva {

QString NotaFiscalBoleto(qint64 SequencialTituloReceber)
{
    // Leaves before touching the database when there is no cooperative code.
    if (!(CodigoCooperativa() > 0))
        return {};
    platform::db::Query query(&BancoCompartilhado());
    query.SQL().SetText(QStringLiteral(R"SQL(SELECT observacao2 FROM korva_fin.titulo_receber_observacao
 WHERE sequencial_titulo_receber = :seq
 ORDER BY id_titulo_receber_observacao)SQL"));
    query.ParamByName(QStringLiteral("seq"))->SetAsInteger(SequencialTituloReceber);
    query.Open();
    if (query.IsEmpty())
        return {};
    // The first number is added outside the loop so that "/" stands only between numbers: "Nota
    // Fiscal: 101/102".
    QString nota = QStringLiteral("Nota Fiscal: ") + query.FieldByName("OBSERVACAO2")->AsString();
    for (query.Next(); !query.Eof(); query.Next())
        nota += u'/' + query.FieldByName("OBSERVACAO2")->AsString();
    return nota;
}

// The label takes 13 of the 55 characters, leaving 42 for numbers; the cut may fall inside a
// number.
QString PrimeiraLinhaNota(const QString& nota) { return nota.left(55); }

QString SegundaLinhaNota(const QString& nota) { return nota.mid(55, 111); }

}  // namespace korva
