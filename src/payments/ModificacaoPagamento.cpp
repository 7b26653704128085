/*
 * Lets the user change an already paid title by lending the window's title query to the detail
 * form for a moment. The query gets the paid row's SQL and its own update object, the detail is
 * bound to the window and edits the loaded row, and its Tag tells whether it saved. A local guard
 * then puts back the former SQL and update object on every way out, exceptions included. The
 * result is false both when no row is found and when the detail ends without saving.
 */
#include "src/payments/ModificacaoPagamento.h"

#include "platform/ui/Application.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "src/records/payables/PagamentosEfetuados.h"

#include <QFrame>

#include <memory>

namespace korva::pagamento {

namespace {

// The paid title's row in the columns the detail and the row rules read;
// the values are as paid and are not written back.
const char* const kSQLModifica = R"SQL(SELECT /*PRG# 3756*/ p.sequencial_movimento_bancario, p.sequencial_titulo_pagar,
       t.numero_titulo, t.numero_titulo_banco, t.codigo_empresa, t.codigo_fornecedor, t.data_vencimento, t.codigo_indice,
       coalesce(i.mascara, ',0.00') mascara, t.valor, t.origem, t.tipo_desconto, t.data_aprovacao_pagto,
       t.valor_fechamento_cambio, t.data_fechamento_cambio, e.codigo_especie, f.cgc cgc_fornecedor,
       substr(korva_fin.descricao_titulo(t.sequencial_titulo_pagar), 1, 40) descricao,
       korva_fin.descricao_titulo(t.sequencial_titulo_pagar) descricao_titulo,
       -- The open value (kept in the title's currency) in the paying account's.
       round(pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, korva.agora()::date)
             * korva_fin.conversao_moedas(t.codigo_indice, coalesce(cc.codigo_indice, cfg.moeda_nacional, t.codigo_indice),
                                          CAST(:DATA_BASE AS date), 'P'), 2) valor_aberto,
       CASE WHEN t.codigo_indice = cfg.moeda_nacional OR t.codigo_indice = cfg.moeda_estrangeira1
              OR cfg.conta_moeda_internacional = 1 OR t.codigo_indice <> cfg.moeda_nacional
            THEN t.codigo_indice ELSE cfg.moeda_nacional END indice_vlr_aberto,
       cc.codigo_indice indice_conta, t.codigo_indice indice_titulo, cfg.moeda_nacional,
       coalesce(cfg.moeda_estrangeira1, 0) moeda_estrangeira1, inn.cifra cifra_nacional, ine.cifra cifra_estrang1,
       0::numeric dias_atraso, 0::numeric utiliza_liberacao_pagamento,
       0::numeric bloquea_pagamento_valor_maior, NULL::numeric numero_recibo, b.tipo,
       p.codigo_tipo_baixa, p.moeda_pagamento, p.cotacao valor_cotacao, p.data_pagamento data,
       p.valor_bruto, p.valor_bruto valor_bruto2, coalesce(p.valor_acrescimo, 0) acrescimo1, 0::numeric acrescimo2,
       coalesce(p.valor_desconto, 0) desconto1, 0::numeric desconto2, coalesce(p.valor_acrescimo, 0) acrescimos,
       coalesce(p.valor_desconto, 0) descontos, p.valor_pago valor_liquido, p.valor_pago valor_liquido_old,
       p.conta_acrescimo1, p.conta_acrescimo2, p.conta_desconto1, p.conta_desconto2,
       ca1.conta conta_ca1, ca2.conta conta_ca2, cd1.conta conta_cd1, cd2.conta conta_cd2,
       ca1.descricao descricao_conta_ca1, ca2.descricao descricao_conta_ca2, cd1.descricao descricao_conta_cd1,
       cd2.descricao descricao_conta_cd2, p.observacao
  FROM korva_fin.pagamento_titulo p
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
  LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = p.sequencial_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva.config_korva cfg ON true
  LEFT JOIN korva_fin.indice inn ON inn.codigo_indice = cfg.moeda_nacional
  LEFT JOIN korva_fin.indice ine ON ine.codigo_indice = cfg.moeda_estrangeira1
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = p.codigo_tipo_baixa
  LEFT JOIN korva_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = p.conta_acrescimo1
  LEFT JOIN korva_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = p.conta_acrescimo2
  LEFT JOIN korva_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = p.conta_desconto1
  LEFT JOIN korva_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = p.conta_desconto2
 WHERE p.sequencial_movimento_bancario = CAST(:MOVIMENTO AS numeric)
   AND p.sequencial_titulo_pagar = CAST(:TITULO AS numeric)
   AND t.sequencial_especie_titulo IN (SELECT u.id_especie_titulo FROM korva_fin.especie_titulo_usuario u
                                        WHERE u.usuario = :USUARIO))SQL";

}  // namespace

// The query is handed back closed with its former SQL, so it has to be opened again before the
// title rows are read.
bool ModificaNoDetalhe(TF_Pagamento_Titulo_Novo& janela, qint64 movimento, qint64 titulo)
{
    auto& linhas = janela.Q_Pagamento_Titulo;
    const QString textoAnterior = linhas.SQL().Text();
    platform::db::UpdateSQL* atualizacaoAnterior = linhas.UpdateObject;
    // Declared before the guard because locals are destroyed in reverse order: the guard puts the
    // old pointer back while this object still exists, so the query is not left pointing at a dead
    // update object.
    platform::db::UpdateSQL modificacao;
    korva::registros::pagar::PreparaModificacaoPagamento(modificacao);
    // The window's work rows come back whatever happens.
    struct Devolve {
        platform::db::Query& q;
        QString texto;
        platform::db::UpdateSQL* atualizacao;
        ~Devolve()
        {
            // An unfinished edit or cached change is dropped before closing. Whatever the detail
            // saved must already be applied by this point.
            if (q.Active() && (q.State() != platform::db::DataSetState::Browse || q.UpdatesPending()))
                q.CancelUpdates();
            q.Close();
            q.SQL().SetText(texto);
            q.UpdateObject = atualizacao;
        }
    } devolve{linhas, textoAnterior, atualizacaoAnterior};
    linhas.Close();
    // The payment has one surcharge and one discount, so each goes whole into the first slot: a
    // surcharge of 10 gives acrescimo1 10, acrescimo2 0 and acrescimos 10. The open value is
    // converted and rounded to two places: 100.00 at a factor of 5.1234 gives 512.34.
    linhas.SQL().SetText(QString::fromUtf8(kSQLModifica));
    linhas.UpdateObject = &modificacao;
    linhas.ParamByName(QStringLiteral("MOVIMENTO"))->SetAsInteger(movimento);
    linhas.ParamByName(QStringLiteral("TITULO"))->SetAsInteger(titulo);
    linhas.Open();
    // No row means that the movement and title do not match a payment, or that the title's kind is
    // not listed for the bound user. The guard still runs on this return.
    if (linhas.IsEmpty())
        return false;
    // The detail's rate and currency texts follow the paid row's account and title.
    auto inteiro = [&linhas](const char* campo) {
        const auto* f = linhas.FieldByName(QLatin1String(campo));
        // A null becomes 0; the account's currency is null when the movement has no current
        // account, since those joins are outer.
        return f->IsNull() ? 0 : int(f->AsLargeInt());
    };
    // Set before the detail is created and bound, so what it reads from the window already belongs
    // to the paid row.
    janela.indice_titulo = inteiro("INDICE_TITULO");
    janela.indice_conta_default = inteiro("INDICE_CONTA");
    janela.moeda_nacional = inteiro("MOEDA_NACIONAL");
    janela.moeda_estrangeira1 = inteiro("MOEDA_ESTRANGEIRA1");
    janela.cifra_nacional = linhas.FieldByName(QStringLiteral("CIFRA_NACIONAL"))->AsString();
    janela.cifra_estrangeira1 = linhas.FieldByName(QStringLiteral("CIFRA_ESTRANG1"))->AsString();
    // Created after the guard and so destroyed before it, while the query still holds the paid row
    // the form was bound to.
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa_Detalhe> detalhe(
        platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(&platform::ui::Application::Instance()));
    F_Pagamento_Titulo_Novo_Baixa_Detalhe = detalhe.get();
    detalhe->Vincula(janela);
    // Values only to look at: the accounts and the remarks change.
    detalhe->Pn_Criterio->setFixedHeight(6);
    detalhe->VarezuDBDateTimeEdit1->setEnabled(false);
    for (platform::ui::DBEdit* valor : {detalhe->DBEdit6, detalhe->DBEdit7, detalhe->DBEdit8, detalhe->DBEdit9, detalhe->DBEdit10})
        valor->SetReadOnly(true);
    detalhe->AlteraRegistro(linhas);
    // Read while the form is alive; 1 counts as saved, any other value as not saved.
    const bool gravou = detalhe->Tag() == 1;
    // Cleared only if it still points to this form, which is about to be destroyed; a pointer set
    // meanwhile to another form is kept.
    if (F_Pagamento_Titulo_Novo_Baixa_Detalhe == detalhe.get())
        F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;
    return gravou;
}

}  // namespace korva::pagamento
