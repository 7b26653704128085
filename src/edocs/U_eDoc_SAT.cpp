// The CF-e SAT operations of a point-of-sale coupon: send, send again after
// asking the SAT what it holds, and cancel. They wrap the SAT client with
// the coupon's tape log, its situations and the cash-closing rule.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/nfce/FitaCupom.h"
#include "src/edocs/nfce/SQLTagsNFCe.h"
#include "src/edocs/sat/RetornoSAT.h"
#include "src/foundation/data/U_DataModule_Library.h"

using namespace korva::edoc;

namespace {

const QString kTracos = QString(40, QLatin1Char('-'));

const QString kSQLCupomSAT = QStringLiteral(R"SQL(SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE
  FROM KORVA_PDV.CUPOM
 WHERE ID_CUPOM = :P_ID_CUPOM)SQL");

QString Campo(const platform::db::Query& q, const char* nome)
{
    return q.IsEmpty() ? QString() : q.FieldByName(nome)->AsString();
}

}  // namespace

namespace {

// One SAT client per operation, on the window's coupon connection.
std::unique_ptr<sat::TSAT> CriaSAT(TF_eDoc& j, double IdCupom)
{
    return std::make_unique<sat::TSAT>(IdCupom, j.FtipoConexao, j.BancoCupom(), Data_Base(),
                                       j.CredenciaisCFeSAT ? *j.CredenciaisCFeSAT : sat::CredenciaisSATDaInstalacao());
}

// The print form and printer of the window's NFC-e parameters (none before
// the set-up read them).
sat::ImpressaoPDV ImpressaoDaJanela(const platform::db::Query& Parametros)
{
    if (!Parametros.Active() || Parametros.IsEmpty())
        return {};
    return {Parametros.FieldByName("FORMA_IMPRESSAO")->AsString(), Parametros.FieldByName("NFCE_IMPRESSORA")->AsString()};
}

}  // namespace

TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                      TTipoEnvioNFCe TipoEnvio)
{
    // Its parameter errors reach the caller before anything is logged.
    std::unique_ptr<sat::TSAT> cliente = CriaSAT(*this, id_Cupom);
    TNFCe cfe;
    cfe.id_NFCe = id_Cupom;
    cfe.TipoEnvio = TipoEnvio;
    TRetornoManager retorno;
    retorno.id_documento = id_Cupom;
    RegistrarLogNFCe(QString(), mmFita, id_Cupom);
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Início do Envio da CFe ao SAT"), mmFita, id_Cupom);
    RegistrarLogNFCe(QString(), mmFita, id_Cupom);
    try {
        // D -> P re-checked under the row lock: a second session sending the
        // same coupon finds it taken and sends nothing.
        if (!iniciarEnvioCupom(id_Cupom))
            throw platform::Exception(QStringLiteral("Atenção! ") + documentoDoCupom(id_Cupom, TTipoEnvioNFCe::TeCFE)
                                      + QStringLiteral(" não está mais em digitação: outro usuário já o enviou."));
        RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, id_Cupom);
        retorno = cliente->enviarCFESat(cfe, ImpressaoDaJanela(Q_Parametros_NFCe_DBE), mmFita);
        RegistrarLogNFCe(QStringLiteral("   Aguardando retorno do SAT..."), mmFita, id_Cupom);
        RegistrarLogNFCe(QStringLiteral("   Processando retorno do SAT..."), mmFita, id_Cupom);
        const bool verde = sat::EnvioEmVerde(retorno.situacao, FormaEmissaoSelecionada.codigo);
        if (verde)
            fita::Verde(mmFita);
        else
            fita::Vermelho(mmFita);
        RegistrarLogNFCe(retorno.situacao == u"A" ? QStringLiteral("   Autorizado o uso da CFe")
                                                  : QStringLiteral("   ") + retorno.descricaoRetorno,
                         mmFita, id_Cupom);
        fita::Preto(mmFita);
    } catch (const std::exception& erro) {
        const QString texto = TextoDoErro(erro);
        retorno.descricaoRetorno = texto;
        fita::Vermelho(mmFita);
        try {
            RegistrarLogNFCe(QStringLiteral("   ") + texto, mmFita, id_Cupom);
        } catch (const std::exception&) {
            // The send's own failure is what the caller reads.
        }
    }
    fita::Preto(mmFita);
    RegistrarLogNFCe(QString(), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Término do Envio da CFe ao SAT"), mmFita, id_Cupom);
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    return retorno;
}

bool TF_eDoc::ReenviarCFe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                          const QString&, TTipoEnvioNFCe)
{
    const auto reabre = [this, idCupom] {
        Q_NFCe.Close();
        Q_NFCe.SetDatabase(&BancoCupom());
        Q_NFCe.Name = QStringLiteral("Q_NFCe");
        Q_NFCe.SQL().SetText(kSQLCupomSAT);
        Q_NFCe.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetValue(qint64(idCupom));
        Q_NFCe.Open();
    };
    reabre();
    TRetornoManager retorno;
    retorno.id_documento = idCupom;
    {
        std::unique_ptr<sat::TSAT> cliente = CriaSAT(*this, idCupom);
        try {
            retorno = cliente->ConsultarCFeSAT(retorno);
        } catch (const sat::TRegistroNaoEncontrado&) {
            // The SAT does not hold the coupon: it is sent again below.
        }
    }
    const QString situacao = Campo(Q_NFCe, "SITUACAO");
    if (retorno.situacao == u"A" || retorno.situacao == u"C") {
        RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
        RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
        if (situacao != retorno.situacao)
            reabre();
        return true;
    }
    if (situacao == u"P")
        setarSituacaoNFCeDigitacao(idCupom);
    return EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TTipoEnvioNFCe::TeCFE).situacao == u"A";
}

void TF_eDoc::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa,
                          QTextEdit* mmFita, const QString&, TTipoEnvioNFCe)
{
    std::unique_ptr<sat::TSAT> cliente = CriaSAT(*this, id_Cupom);
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando CFe..."), mmFita, id_Cupom);
    platform::db::Database& banco = BancoCupom();
    platform::db::Query cupom(&banco);
    cupom.Name = QStringLiteral("Q_Cancelamento_NFCe");
    cupom.SQL().SetText(korva::edoc::sql::CancelamentoCupom());
    cupom.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetValue(qint64(id_Cupom));
    cupom.Open();
    bool abortar = false;
    if (Campo(cupom, "SITUACAO") != u"A") {
        platform::ui::MessageDlg(
            QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"),
            platform::ui::mtWarning, {platform::ui::mbOK});
    } else {
        platform::db::Transaction transacao(banco);
        try {
            // A second session cancelling the same coupon waits here for the
            // first one's commit and then finds it no longer authorised.
            if (!cupomAindaAutorizado(id_Cupom)) {
                transacao.Rollback();
                platform::ui::MessageDlg(
                    QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"),
                    platform::ui::mtWarning, {platform::ui::mbOK});
            } else {
                if (existeFechamentoCaixa(id_Cupom))
                    throw platform::Exception(QStringLiteral("Fechamento de caixa já realizado."));
                // The user of the cancellation is the coupon connection's own.
                platform::db::Query usuario(&banco);
                usuario.SQL().SetText(QStringLiteral("SELECT korva.usuario() AS usuario"));
                usuario.Open();
                setarSituacaoNFCeCancelada(fDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                           Justificativa, usuario.FieldByName("USUARIO")->AsString(), id_Cupom);
                const TRetornoManager retorno = cliente->CancelarCFESAT(chave_Acesso, Justificativa);
                if (retorno.situacao != u"C") {
                    // Undone before the line, so the line stays in the coupon's log.
                    transacao.Rollback();
                    fita::Vermelho(mmFita);
                    RegistrarLogNFCe(QStringLiteral("   ") + retorno.descricaoRetorno, mmFita, id_Cupom);
                } else {
                    fita::Verde(mmFita);
                    RegistrarLogNFCe(QStringLiteral("   Evento Registrado e Vinculado a CFe!"), mmFita, id_Cupom);
                    transacao.Commit();
                }
            }
        } catch (const std::exception& erro) {
            const QString texto = TextoDoErro(erro);
            if (transacao.Active())
                transacao.Rollback();
            platform::ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + texto,
                                     platform::ui::mtError, {platform::ui::mbOK});
            fita::Vermelho(mmFita);
            try {
                RegistrarLogNFCe(QStringLiteral("   ") + texto, mmFita, id_Cupom);
            } catch (const std::exception&) {
                // The box already told the failure.
            }
            abortar = true;
        }
    }
    fita::Preto(mmFita);
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    if (abortar)
        platform::Abort();
}
