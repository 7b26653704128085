/*
 * Puts the host's SQL texts on the test's connection, points them at one approved payment and
 * answers the file dialog through the dialog service. The constructor assigns statements without
 * opening them, so Abre comes before any read of the payment or its parameters.
 */
#include "tests/bankfiles/remessa/JanelasDeTeste.h"

#include "host/RemittanceSql.h"
#include "platform/ui/DialogService.h"

namespace sql = korva::host::remittance_sql;

JanelaEnvioDeTeste::JanelaEnvioDeTeste(platform::db::Database& banco)
    : pagamento_(&banco), parametro_(&banco), arquivo_(&banco), remessa_(&banco), lote_(&banco)
{
    pagamento_.SQL() = sql::kPagamento;
    parametro_.SQL() = sql::kParametro;
    remessa_.SQL() = sql::kRemessa;
    lote_.SQL() = sql::kLote;
}

void JanelaEnvioDeTeste::Abre(double sequencialPagamento)
{
    pagamento_.Close();
    pagamento_.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("A"));
    pagamento_.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))->SetAsFloat(sequencialPagamento);
    pagamento_.Open();
    // The account key is read from the payment row just opened, so this order of the two queries
    // matters.
    parametro_.Close();
    parametro_.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        ->SetAsFloat(pagamento_.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat());
    parametro_.Open();
}

QString JanelaEnvioDeTeste::TextoSQLArquivo() const { return sql::TextoSQLArquivo(); }

bool OpenDialogDeTeste::Execute()
{
    platform::ui::FileDialogRequest pedido;
    pedido.fileName = fileName_;
    pedido.defaultExt = QStringLiteral("REM");
    const QString escolhido = platform::ui::OpenFileName(pedido);
    // An empty answer means cancelled: the previous name stays.
    if (escolhido.isEmpty())
        return false;
    fileName_ = escolhido;
    return true;
}
