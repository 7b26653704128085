/*
 * Lets an entry invoice create, check and change its payable titles by driving the titles list
 * form from code. Each operation builds a fresh list on one key, works on its Q_TituloPagar
 * dataset and, where editing is needed, passes the row to the list's detail window. That window is
 * locked against starting new titles before it is opened. The list owns both dataset and window,
 * so it has to outlive their use.
 */
#include "src/payables/TitulosDaNotaEntrada.h"
#include "src/records/payables/CustoTituloPagar.h"

#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include "platform/ui/data/DBRadioGroup.h"

#include <QAction>
#include <QToolButton>

#include <memory>

namespace korva::titulo_pagar {

namespace {

// The titles list opened on one key, as the invoice windows open it.
std::unique_ptr<TF_Titulo_Pagar> ListaNaChave(const QVariant& chave)
{
    // Created without a parent, so the unique_ptr alone frees the form.
    std::unique_ptr<TF_Titulo_Pagar> lista(platform::ui::CreateForm<TF_Titulo_Pagar>(nullptr));
    auto& q = lista->Q_TituloPagar;
    // Closed before the parameters change, so that Open runs the query with the new key. The other
    // parameters are fixed, leaving the key as the one thing callers vary.
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
    q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
    q.Open();
    return lista;
}

// An invoice's title is changed, never a new one started from its window.
void TravaNovoTitulo(TF_Titulo_Pagar_Detalhe& detalhe)
{
    detalhe.AtivaOuDesativa = true;
    // Button, menu action and shortcut are all disabled, since any one left active would still
    // offer a new title.
    detalhe.B_Novo->setVisible(false);
    detalhe.B_Novo->setEnabled(false);
    detalhe.Novo1->setVisible(false);
    detalhe.Novo1->setEnabled(false);
    detalhe.Novo1->setShortcut({});
    detalhe.RG_Origem->setEnabled(false);
}

}  // namespace

bool TituloVisivelNaLista(const QVariant& sequencialTitulo)
{
    // Asks the list's own query, so a title its filters leave out counts as not visible even if
    // the row exists.
    return !ListaNaChave(sequencialTitulo)->Q_TituloPagar.IsEmpty();
}

QVariant IncluiTituloManualDaNota(const TituloManualDaNota& titulo)
{
    // The rows found for this key are not used; the list is opened to have an active dataset to
    // insert into.
    auto lista = ListaNaChave(1);
    lista->titulo = true;
    auto& t = lista->Q_TituloPagar;
    t.Insert();
    // Read straight after Insert and kept apart from the row, so it can still be returned after a
    // Cancel.
    const QVariant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    t.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(titulo.sequencialNotaEntrada);
    t.FieldByName("CODIGO_EMPRESA")->SetValue(titulo.codigoEmpresa);
    t.FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(titulo.codigoEmpresaLocal);
    t.FieldByName("CODIGO_FORNECEDOR")->SetValue(titulo.codigoFornecedor);
    t.FieldByName("DATA_EMISSAO")->SetValue(titulo.emissao);
    t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetValue(titulo.vencimento);
    t.FieldByName("DATA_VENCIMENTO")->SetValue(titulo.vencimento);
    t.FieldByName("ORIGEM")->SetAsString(QStringLiteral("M"));
    t.FieldByName("VALOR")->SetAsDecimal(titulo.valor);
    t.FieldByName("NUMERO_TITULO_BANCO")->SetAsString(QStringLiteral("."));
    t.FieldByName("CODIGO_INDICE")->SetValue(titulo.codigoIndice);
    // Looked up with FindField because the query may lack this column, in which case the value is
    // skipped.
    if (auto* empenho = t.FindField(QStringLiteral("CODIGO_EMPENHO")))
        empenho->SetValue(titulo.codigoEmpenho);
    // Rate, limit date and type are filled together or not at all. The type marks the number as a
    // percentage, so 2 means 2% and not an amount of 2.
    if (titulo.taxaDesconto) {
        t.FieldByName("DESCONTO")->SetAsDecimal(*titulo.taxaDesconto);
        t.FieldByName("DATA_DESCONTO")->SetValue(titulo.dataDesconto);
        if (auto* tipo = t.FindField(QStringLiteral("DESC_TIPO_DESCONTO")))
            tipo->SetAsString(QStringLiteral("%"));
    }
    if (auto* indice = t.FindField(QStringLiteral("DESCRICAO_INDICE")))
        indice->SetValue(titulo.descricaoIndice);
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")
        ->SetValue(korva::sql::Valor(
            QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR"),
            {{"FORNECEDOR", titulo.codigoFornecedor}}));
    t.FieldByName("NUMERO_TITULO")->SetValue(titulo.numeroTitulo);
    if (titulo.gravaDireto) {
        // Zero or negative values are not stored: 0.00 is cancelled, 0.01 goes on. The key is
        // returned either way, so it does not prove that a title was saved.
        if (titulo.valor <= platform::Decimal()) {
            t.Cancel();
            return chave;
        }
        {
            // The title is sent to the database before its costs, which are inserted by its key.
            // CommitUpdates follows Commit so the dataset drops its pending changes only once they
            // are permanent. The inner block ends the transaction before the detail window opens.
            platform::db::Transaction transacao(korva::BancoCompartilhado());
            t.Post();
            t.ApplyUpdates();
            if (titulo.custoDasOrdens)
                korva::registros::pagar::InsereCustoDasOrdensDaNota(transacao, chave.toLongLong());
            transacao.Commit();
            t.CommitUpdates();
        }
        // Stored, the title is completed in its window like any other.
        auto gravado = ListaNaChave(chave);
        if (gravado->Q_TituloPagar.IsEmpty())
            return chave;
        TravaNovoTitulo(*gravado->Detalhe());
        gravado->Detalhe()->AlteraRegistro(gravado->Q_TituloPagar);
        return chave;
    }
    // Without direct saving, the inserted row goes to the window still unposted, and nothing has
    // been written here.
    TravaNovoTitulo(*lista->Detalhe());
    lista->Detalhe()->AlteraRegistro(t);
    return chave;
}

bool AlteraTituloDaNota(const QVariant& sequencialTitulo, bool notaFechada)
{
    auto lista = ListaNaChave(sequencialTitulo);
    if (lista->Q_TituloPagar.IsEmpty())
        return false;
    TravaNovoTitulo(*lista->Detalhe());
    // Set before the click, so the window already knows whether the invoice is closed when editing
    // starts.
    lista->Detalhe()->v_nota_entrada_fechado = notaFechada;
    lista->B_AlteraClick();
    return true;
}

}  // namespace korva::titulo_pagar
