/*
 * Hangs the business rules of the invoice header on the list's query and wraps saving and deleting
 * in one transaction. The constructor turns on cached updates and installs the handlers, so a Post
 * here only reaches the cache and the database is written by ApplyUpdates. Grava and Exclui first
 * obtain a transaction, then change the record, apply, commit and finally clear the cache. The
 * before-post handler can leave an open transaction in transacaoDoPost_, which TransacaoDaGravacao
 * hands to the next save or delete. Questions for the detail window go through Detalhe(), which
 * also answers when no window is set.
 */
#include "src/invoice_entry/CabecalhoNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/ValidacaoCabecalho.h"
#include "src/records/invoice/RegistroNotaEntrada.h"

#include <utility>

namespace korva::nota_entrada {

using platform::db::DataSet;
using platform::db::DataSetState;

bool NotaImportadaXML = false;

TCabecalhoNotaEntrada::TCabecalhoNotaEntrada(platform::db::Query& Q_Nota_Entrada, const ContextoLista& Lista)
    : Q_Nota_Entrada(Q_Nota_Entrada), lista_(Lista)
{
    registros::PreparaAtualizacaoNotaEntrada(Upd_Nota_Entrada);
    Q_Nota_Entrada.UpdateObject = &Upd_Nota_Entrada;
    Q_Nota_Entrada.SetCachedUpdates(true);
    // The handlers capture this, so the object must not be moved or outlive its hooks; the
    // destructor takes them off again.
    Q_Nota_Entrada.AfterInsert = [this](DataSet& d) { Q_Nota_EntradaAfterInsert(d); };
    Q_Nota_Entrada.BeforePost = [this](DataSet& d) { Q_Nota_EntradaBeforePost(d); };
    Q_Nota_Entrada.AfterPost = [this](DataSet& d) { Q_Nota_EntradaAfterPost(d); };
    Q_Nota_Entrada.BeforeDelete = [this](DataSet& d) { Q_Nota_EntradaBeforeDelete(d); };
}

// The query belongs to the caller and can live on after this object. Its handlers and update
// object point in here, so they are detached before the members go.
TCabecalhoNotaEntrada::~TCabecalhoNotaEntrada()
{
    // Reset only if it is still ours, so an update object set by someone else in the meantime is
    // kept.
    if (Q_Nota_Entrada.UpdateObject == &Upd_Nota_Entrada)
        Q_Nota_Entrada.UpdateObject = nullptr;
    Q_Nota_Entrada.AfterInsert = nullptr;
    Q_Nota_Entrada.BeforePost = nullptr;
    Q_Nota_Entrada.AfterPost = nullptr;
    Q_Nota_Entrada.BeforeDelete = nullptr;
}

void TCabecalhoNotaEntrada::SetDetalhe(DetalheCabecalho* Detalhe) { detalhe_ = Detalhe; }

// With no window set, the DetalheCabecalhoAusente member answers instead, so the handlers call
// Detalhe() without a null check.
DetalheCabecalho& TCabecalhoNotaEntrada::Detalhe() const
{
    return detalhe_ ? *detalhe_ : semDetalhe_;
}

void TCabecalhoNotaEntrada::Q_Nota_EntradaAfterInsert(DataSet& N)
{
    auto campo = [&N](const char* nome) { return N.FieldByName(QLatin1String(nome)); };
    campo("TIPO_FRETE")->SetAsString(QStringLiteral("C"));
    campo("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA")));

    // The company box gives 0 for "<Todas>", which cannot be stored as a company; that and an
    // invalid value fall back to RetornaEmpresa().
    QVariant empresa = lista_.EmpresaSelecionada();
    if (!empresa.isValid() || empresa.toLongLong() == 0)
        empresa = RetornaEmpresa();
    campo("CODIGO_EMPRESA")->SetValue(empresa);

    const auto dadosEmpresa = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS
  FROM KORVA_FIS.EMPRESA E
  JOIN KORVA_FIS.PAIS P ON P.CODIGO_PAIS = E.CODIGO_PAIS
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
        {{"CODIGO_EMPRESA", empresa}});
    // The inner join needs the company's country to exist: without a row, name, state, country and
    // series are left unset here.
    if (!dadosEmpresa->IsEmpty()) {
        campo("RAZAO_SOCIAL_EMPRESA")->SetValue(dadosEmpresa->FieldByName("RAZAO_SOCIAL")->Value());
        campo("UF_EMPRESA")->SetValue(dadosEmpresa->FieldByName("UF")->Value());
        const QVariant pais = dadosEmpresa->FieldByName("CODIGO_PAIS")->Value();
        campo("CODIGO_PAIS")->SetValue(pais);
        if (pais.toInt() == 598)
            campo("SERIE")->SetAsString(QStringLiteral("A"));
    }

    campo("CONFERIDA")->SetAsString(QStringLiteral("N"));
    // The day comes from the server, not the workstation, and the time is cut to midnight.
    campo("DATA_ENTRADA")->SetAsDateTime(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
    campo("SENHA")->SetAsInteger(RetornaSequencial(QStringLiteral("Korva_Mat.SQ_Senha_Nota")));

    for (const char* valor : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI",
                              "VALOR_SERVICO", "TRANSFERENCIA", "IMPORTADA", "RATEIO_MANUAL", "VOUCHER",
                              "VOUCHER_UTILIZADO"})
        campo(valor)->SetAsInteger(0);
    campo("SITUACAO")->SetAsString(QStringLiteral("A"));
    campo("DESCRICAO_SITUACAO")->SetAsString(QStringLiteral("ABERTA"));
    campo("ORIGEM")->SetAsString(QStringLiteral("M"));
    campo("CODIGO_INDICE")->SetAsInteger(1);
    campo("TIPO_DOCUMENTOS_RELACIONADOS")->SetAsString(QStringLiteral("NE"));

    Detalhe().HabilitaFornecedorOuCliente(0);
}

// An unknown or empty model gives an invalid value, which toInt() reads as 0, so no key is
// demanded. The detail is asked only for an electronic model.
bool TCabecalhoNotaEntrada::modeloExigeChaveAcesso() const
{
    const QVariant eletronico =
        korva::sql::Valor(QStringLiteral(R"SQL(SELECT ELETRONICO FROM KORVA_FIS.MODELO_DOCUMENTO_EFD
 WHERE ID_MODELO_DOCUMENTO_EFD = :ID_MODELO_DOCUMENTO_EFD)SQL"),
                      {{"ID_MODELO_DOCUMENTO_EFD",
                        Q_Nota_Entrada.FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value()}});
    return eletronico.toInt() == 1
           && Detalhe().ChaveAcessoHabilitada(Q_Nota_Entrada.FieldByName("IMPRIME_NOTA")->AsInteger());
}

void TCabecalhoNotaEntrada::Q_Nota_EntradaBeforePost(DataSet& N)
{
    // A refused post gives back the numbering lock it took outside a save:
    // the transaction it opened rolls back as the refusal unwinds.
    std::optional<platform::db::Transaction> transacao;
    ValidacaoCabecalho validacao(N, lista_, Detalhe(), modeloExigeChaveAcesso(), transacao);
    validacao.Executa();
    // Reached only when the checks passed. Moving the transaction to the member keeps the lock
    // beyond this handler; when none was opened, one parked by an earlier post stays where it is.
    if (transacao)
        transacaoDoPost_ = std::move(transacao);
}

void TCabecalhoNotaEntrada::Q_Nota_EntradaAfterPost(DataSet& N)
{
    if (!N.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->IsNull())
        Detalhe().TravaCategoria();
    if (!N.FieldByName("CODIGO_EMPRESA")->IsNull())
        Detalhe().TravaEmpresa();

    // Closing an invoice with IMPRIME_NOTA 0 marks its bulletin 'I' here, after the post but
    // before Grava applies the header.
    const auto* boletim = N.FieldByName("ID_BOLETIM_OCORRENCIA_DEV");
    if (N.FieldByName("DESCRICAO_SITUACAO")->AsString() == QStringLiteral("FECHADA")
        && N.FieldByName("IMPRIME_NOTA")->AsInteger() == 0 && !boletim->IsNull())
        korva::sql::Executa(QStringLiteral(R"SQL(UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SITUACAO = 'I'
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV)SQL"),
                       {{"ID_BOLETIM_OCORRENCIA_DEV", boletim->Value()}});
}

// Any purchase order row refuses the delete. The abort leaves Delete() before the record is
// touched, and Exclui rolls back and passes it on.
void TCabecalhoNotaEntrada::Q_Nota_EntradaBeforeDelete(DataSet& N)
{
    const QVariant ordem = korva::sql::Valor(
        QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL"),
        {{"SEQUENCIAL_NOTA_ENTRADA", N.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
    if (!ordem.isValid())
        return;
    platform::ui::MessageDlg(QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. "
                                            "EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"),
                             platform::ui::mtError, {platform::ui::mbOK});
    platform::Abort();
}

platform::db::Transaction TCabecalhoNotaEntrada::TransacaoDaGravacao()
{
    // The exchange empties the member at once, so a parked transaction is handed out a single
    // time; moving from the optional alone would leave it engaged.
    std::optional<platform::db::Transaction> doPost = std::exchange(transacaoDoPost_, std::nullopt);
    // A parked transaction that has already ended is dropped and a new one starts.
    if (doPost && doPost->Active())
        return std::move(*doPost);
    return platform::db::Transaction(*Q_Nota_Entrada.GetDatabase());
}

void TCabecalhoNotaEntrada::Grava()
{
    platform::db::Transaction transacao = TransacaoDaGravacao();
    try {
        // A header that was already posted is in neither state; the post is skipped and the cached
        // change is still applied.
        const DataSetState estado = Q_Nota_Entrada.State();
        if (estado == DataSetState::Edit || estado == DataSetState::Insert)
            Q_Nota_Entrada.Post();
        Q_Nota_Entrada.ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        Q_Nota_Entrada.Edit();
        throw;
    }
    // Only after the commit: clearing the cache earlier would lose the pending changes if the
    // commit failed.
    Q_Nota_Entrada.CommitUpdates();
}

void TCabecalhoNotaEntrada::Exclui()
{
    platform::db::Transaction transacao = TransacaoDaGravacao();
    try {
        Q_Nota_Entrada.Delete();
        Q_Nota_Entrada.ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        // Unlike Grava, which returns to editing, a failed delete drops the cached deletion so the
        // record shows again.
        Q_Nota_Entrada.CancelUpdates();
        throw;
    }
    Q_Nota_Entrada.CommitUpdates();
}

}  // namespace korva::nota_entrada
