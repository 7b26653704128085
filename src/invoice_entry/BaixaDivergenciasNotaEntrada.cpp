/*
 * Takes an invoice's divergences through a series of checks and then either closes the invoice
 * directly or opens an approval request. Baixar is the entry point: it checks physical receipt,
 * user permission and the company's write-off mode, in that order. Header changes are made on the
 * window's own dataset and saved through the window, so the object keeps no copy of the invoice.
 * The shared webhook object is told through a flag whether this write-off closed the invoice. A
 * refusal shows a message and aborts, which also stops the caller.
 */
#include "src/invoice_entry/BaixaDivergenciasNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/FechamentoNotaEntrada.h"

using platform::db::DataSetState;
using platform::ui::MessageDlg;

namespace korva::nota_entrada {

namespace {

bool EmEdicao(platform::db::Query& q)
{
    return q.State() == DataSetState::Edit || q.State() == DataSetState::Insert;
}

// Does not return, so the checks that call it need no return of their own.
[[noreturn]] void Recusa(const QString& Mensagem, platform::ui::MsgDlgType Tipo)
{
    MessageDlg(Mensagem, Tipo, {platform::ui::mbOK});
    platform::Abort();
}

}  // namespace

int FormaBaixarDivergencia(const QVariant& CodigoEmpresa)
{
    // A company without a parameter row yields a null value, which toInt makes 0, and NVL does the
    // same for an empty column. Both therefore mean the direct write-off.
    return korva::sql::Valor(QStringLiteral("SELECT NVL(FORMA_BAIXAR_DIVERGENCIA, 0) FROM KORVA_MAT.NOTA_ENTRADA_PARAMETROS "
                                        "WHERE CODIGO_EMPRESA = :EMPRESA"),
                         {{"EMPRESA", CodigoEmpresa}})
        .toInt();
}

TBaixaDivergencias::TBaixaDivergencias(TelaBaixaDivergencias& Tela, TWebhookReclassificacao& Webhook)
    : tela_(Tela), webhook_(Webhook)
{
}

QVariant TBaixaDivergencias::Chave()
{
    return tela_.Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
}

bool TBaixaDivergencias::PossuiDivergencia(const QString& Tipo)
{
    return !korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA "
                                         "WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE AND TIPO = :TIPO LIMIT 1"),
                          {{"CHAVE", Chave()}, {"TIPO", Tipo}})
                .isNull();
}

void TBaixaDivergencias::GravaSeEmEdicao()
{
    // Outside edit and insert there is nothing pending, and the save is skipped.
    if (EmEdicao(tela_.Cabecalho()))
        tela_.GravaCabecalho();
}

void TBaixaDivergencias::ConfirmaUsuario(const QVariant& CodigoEmpresa)
{
    // Cancelling the login aborts without a message; only a confirmed user without permission gets
    // one.
    const std::optional<QString> usuario = tela_.ConfirmaLogin();
    if (!usuario)
        platform::Abort();
    // Permission is per company and ignores case and outer blanks, so "user01 " matches "USER01".
    const bool permitido = !korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP "
                                                         "WHERE CODIGO_EMPRESA = :EMPRESA "
                                                         "AND UPPER(TRIM(USUARIO)) = UPPER(TRIM(:USUARIO))"),
                                          {{"EMPRESA", CodigoEmpresa}, {"USUARIO", *usuario}})
                                .isNull();
    if (!permitido)
        Recusa(QStringLiteral("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de "
                              "Materiais, aba Compras, sub-aba Usuários!"),
               platform::ui::mtWarning);
}

void TBaixaDivergencias::Baixar()
{
    auto& nota = tela_.Cabecalho();
    const QVariant empresa = nota.FieldByName("CODIGO_EMPRESA")->Value();
    // The flag starts at "N" so that a refusal, a cancelled dialog or the workflow path leaves it
    // there. It becomes "S" only on the closing path below.
    webhook_.EnviaWebHooks = QStringLiteral("N");
    const bool recepcaoFisica =
        !korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = "
                                      ":CHAVE AND TIPO_DIVERGENCIA = 'RF' LIMIT 1"),
                       {{"CHAVE", Chave()}})
             .isNull();
    // Both conditions are needed to refuse: at least one 'RF' divergence and stock control version
    // 2. The setting is read only when such a divergence exists.
    if (recepcaoFisica && RetornaConfig(QStringLiteral("versao_controle_estoque")).toInt() == 2)
        Recusa(QStringLiteral("Não é possível baixar divergências do tipo Recepção Física."), platform::ui::mtWarning);
    const int exigeLogin = korva::sql::Valor(QStringLiteral("SELECT NVL(PERMITE_BAIXAR_DIVERGENCIA_NE, 0) FROM "
                                                        "KORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                         {{"EMPRESA", empresa}})
                               .toInt();
    // Only the value 1 asks for a login. A missing parameter row reads as 0 and skips it.
    if (exigeLogin == 1)
        ConfirmaUsuario(empresa);
    // Any mode other than 0 goes to the workflow. The invoice is not closed here, and the return
    // also skips the screen switch at the end of the method.
    if (FormaBaixarDivergencia(empresa) != 0) {
        VerificaAdvertencia();
        tela_.VerificaWorkflow();
        return;
    }
    VerificaAdvertenciaObrigatoria();
    const std::optional<QString> justificativa = tela_.PedeJustificativa();
    // A cancelled justification leaves the header and the webhook flag untouched, but the screen
    // state is still set below.
    if (justificativa) {
        // User and time come from the database in one row, so the record does not depend on the
        // workstation's clock.
        const auto agora = korva::sql::Abre(QStringLiteral("SELECT /*PRG #1754*/ korva.usuario() USUARIO, korva.agora() AGORA"));
        if (!EmEdicao(nota))
            nota.Edit();
        nota.FieldByName("USUARIO_BAIXA_DIVERGENCIA")->SetValue(agora->FieldByName("USUARIO")->Value());
        nota.FieldByName("DATA_BAIXA_DIVERGENCIA")->SetValue(agora->FieldByName("AGORA")->Value());
        nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(*justificativa);
        nota.FieldByName("DESCRICAO_SITUACAO")->SetAsString(QStringLiteral("FECHADA"));
        nota.FieldByName("SITUACAO")->SetAsString(QStringLiteral("F"));
        // Set before the save, so that the flag and the operation already stand while the save
        // runs.
        webhook_.EnviaWebHooks = QStringLiteral("S");
        webhook_.Tipo_Operacao = QStringLiteral("I");
        GravaSeEmEdicao();
    }
    const QString situacao = nota.FieldByName("SITUACAO")->AsString();
    // The situation is read again after the possible save: 'F' now disables the screen, while a
    // cancelled write-off of an open invoice keeps it enabled.
    tela_.AtivaDesativaTela(situacao != u"F" && situacao != u"C" && situacao != u"R");
}

void TBaixaDivergencias::VerificaAdvertencia()
{
    ValidaNotaNoBanco(Chave());
    // 'O' and 'A' here are divergence types, obligatory and warning, not invoice situations.
    if (PossuiDivergencia(QStringLiteral("O")))
        Recusa(QStringLiteral("Para baixar divergências pelo workflow é necessário resolver todas as divergências do "
                              "tipo \"Obrigatório!\""),
               platform::ui::mtInformation);
    // Without warnings there is nothing to approve, so neither a justification is asked nor a
    // request opened.
    if (!PossuiDivergencia(QStringLiteral("A")))
        return;
    const std::optional<QString> justificativa = tela_.PedeJustificativa();
    if (!justificativa)
        return;
    auto& nota = tela_.Cabecalho();
    if (!EmEdicao(nota))
        nota.Edit();
    nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(*justificativa);
    // The request row carries only the invoice, the time, the user and 'P' for pending. The
    // justification stays in the header and reaches the database with the save that follows.
    korva::sql::Executa(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW
       (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO)
VALUES (NEXTVAL('KORVA_MAT.SQ_APROVACAO_DIVERG_WORKFLOW'), :CHAVE, :DATA, :USUARIO, 'P'))SQL"),
                   {{"CHAVE", Chave()}, {"DATA", RetornaDataServidor()}, {"USUARIO", RetornaUsuario()}});
    GravaSeEmEdicao();
}

void TBaixaDivergencias::VerificaAdvertenciaObrigatoria()
{
    ValidaNotaNoBanco(Chave());
    // Warnings pass this check, since the justification that Baixar asks for next covers them.
    if (PossuiDivergencia(QStringLiteral("O")))
        Recusa(QStringLiteral("É necessário resolver todas as divergências do tipo \"Obrigatório!\""),
               platform::ui::mtInformation);
}

}  // namespace korva::nota_entrada
