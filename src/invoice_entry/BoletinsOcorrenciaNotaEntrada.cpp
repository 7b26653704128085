/*
 * Links return bulletins to an incoming invoice and keep the invoice's totals in step with them.
 * The group's query lists the linked bulletins, and whether it is empty decides if a new bulletin
 * is the first one, so it is reloaded only after the totals and the link are written. Adding goes
 * from the search through the item check, the totals, the link and the reload; removing unlinks
 * first and then subtracts. When a step fails, the handlers reverse the link themselves. The
 * financial rule follows the linked bulletins: one order paid by card fixes it to refund.
 */
#include "src/invoice_entry/BoletinsOcorrenciaNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/data/ConsultaSql.h"

#include <QAction>
#include <QToolButton>

using platform::db::DataSetState;
using platform::ui::MessageDlg;

namespace korva::nota_entrada {

namespace {

// Zero is not empty here: it converts to "0". Only an invalid value, a null or an empty text
// counts as empty.
bool Vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().isEmpty(); }

// Field name and caption of each grid column, in display order. The field names must exist in the
// result of SQLBoletinsDaNota. Captions are UTF-8, which is why they are converted differently
// from the names.
const std::pair<const char*, const char*> kColunas[] = {{"ID_BOLETIM_OCORRENCIA_DEV", "B.O."},
                                                        {"DATA", "Data"},
                                                        {"SEQUENCIAL_PEDIDO", "Pedido"},
                                                        {"NF", "N.F."},
                                                        {"TIPO_DEVOLUCAO", "Tipo Devolução"}};

// A header already in edit or insert is left alone, so pending changes stay in the same edit.
void PoeEmEdicao(platform::db::Query& nota)
{
    if (nota.State() != DataSetState::Edit && nota.State() != DataSetState::Insert)
        nota.Edit();
}

}  // namespace

TotalBoletim CalculaTotalBoletim(const QVariant& IdBoletim)
{
    // Values are summed per product, price and unit, and rounded after the sum. Two lines of 1.5
    // kg at 3.33 give 9.99, where rounding each line would give 10.00. A missing unit counts as KG
    // and uses the weight; other units use the quantity. An order with several outgoing invoices
    // gives one row for each, with the full total in each row, so only the first row is read and
    // the total is not multiplied.
    const auto total = korva::sql::Abre(QStringLiteral(R"SQL(SELECT X.SEQUENCIAL_NOTA_SAIDA, X.SEQUENCIAL_PEDIDO, X.CODIGO_CLIENTE,
       SUM(X.VALOR) TOTAL_PRODUTOS
  FROM (SELECT NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, C.CODIGO_CLIENTE, P.SEQUENCIAL_PRODUTO,
               I.VALOR_UNITARIO, NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') UNIDADE,
               ROUND(SUM(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN I.PESO ELSE I.QUANTIDADE END
                         * I.VALOR_UNITARIO), 2) VALOR
          FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I
          JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV
          JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
          JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE
          LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                                           AND NS.CODIGO_CLIENTE = B.CODIGO_CLIENTE
         WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BO
         GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, C.CODIGO_CLIENTE, P.SEQUENCIAL_PRODUTO,
                  I.VALOR_UNITARIO, NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG')) X
 GROUP BY X.SEQUENCIAL_NOTA_SAIDA, X.SEQUENCIAL_PEDIDO, X.CODIGO_CLIENTE
 ORDER BY X.SEQUENCIAL_NOTA_SAIDA)SQL"),
                                    {{"BO", IdBoletim}});
    TotalBoletim t;
    if (total->IsEmpty())
        return t;
    t.encontrado = true;
    t.totalProdutos = total->FieldByName("TOTAL_PRODUTOS")->AsDecimal();
    t.codigoCliente = total->FieldByName("CODIGO_CLIENTE")->Value();
    return t;
}

bool BoletimPedidoVendaCartao(const QVariant& SequencialNota)
{
    // One linked bulletin whose order has a charge kind of type 'CT' is enough to answer true for
    // the whole invoice.
    return !Vazio(korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
  JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
   AND E.TIPO = 'CT'
 LIMIT 1)SQL"),
                                {{"CHAVE", SequencialNota}}));
}

bool RegraFinanceiraVisivel(const QVariant& InicioNovaDevFinanceira, const QVariant& DataEntrada)
{
    // Without both dates the rule stays hidden, whichever one is missing.
    if (Vazio(InicioNovaDevFinanceira) || Vazio(DataEntrada))
        return false;
    // Only the days are compared, so an entry at any hour of the starting day already counts.
    return DataEntrada.toDate() >= InicioNovaDevFinanceira.toDate();
}

QString SQLPesquisaBoletins()
{
    // Offers bulletins not yet flagged as taken by an incoming invoice; an empty NOTA_ENTRADA
    // counts as not taken. The customer matches by its own code or through the head office's tax
    // number, so bulletins of related branches appear too. Expects the parameters EMPRESA, CLIENTE
    // and CGC.
    return QStringLiteral(R"SQL(SELECT B.ID_BOLETIM_OCORRENCIA_DEV "Número", B.DATA "Data", B.SEQUENCIAL_PEDIDO "Pedido",
       CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END "Efetuar Devolução Física",
       C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Cliente"
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE
 WHERE NVL(B.NOTA_ENTRADA, 0) = 0
   AND B.OPERACAO <> 'R'
   AND B.CODIGO_EMPRESA = :EMPRESA
   AND (B.CODIGO_CLIENTE = :CLIENTE OR C.CGC_MATRIZ = :CGC))SQL");
}

QString SQLBoletinsDaNota()
{
    // The first half finds the outgoing invoice through the order, the second through the
    // bulletin's own reference, for return options 'C' and 'N'. UNION removes the duplicate when
    // both halves find the same invoice. An order with two differently numbered outgoing invoices
    // still lists its bulletin twice, once per number, so rows are not a count of bulletins.
    return QStringLiteral(R"SQL(SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,
       CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END DESC_RECEPCAO_FISICA,
       NS.NOTA_SAIDA NF,
       CASE B.OPERACAO WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' END TIPO_DEVOLUCAO
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND B.OPERACAO <> 'R'
UNION
SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,
       CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END DESC_RECEPCAO_FISICA,
       NS.NOTA_SAIDA NF,
       CASE B.OPERACAO WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' END TIPO_DEVOLUCAO
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = B.SEQUENCIAL_NOTA_SAIDA
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND B.OPERACAO <> 'R'
   AND B.OPCAO_DEVOLUCAO IN ('C', 'N')
 ORDER BY 1)SQL");
}

bool NotaPossuiBoletins(const QVariant& SequencialNota)
{
    // Wraps the grid's own query, so the answer agrees with what the grid would list for the same
    // invoice.
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM (") + SQLBoletinsDaNota() + QStringLiteral(") B LIMIT 1"),
                              {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}});
}

TGrupoBoletimOcorrencia::TGrupoBoletimOcorrencia(Detalhe detalhe, const Controles& controles)
    : Q_BO(&Data_Base()), detalhe_(std::move(detalhe)), controles_(controles)
{
    // The query gets only its text here. It has no invoice yet and stays closed until Abre runs,
    // which is why the handlers test Active() before they look at its rows.
    Q_BO.SQL().SetText(SQLBoletinsDaNota());
    auto* grade = controles_.grade;
    grade->SetDataSource(&DS_BO);
    grade->SetReadOnly(true);
    grade->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        auto* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* adiciona = new QAction(QStringLiteral("Adiciona"), grade);
    adiciona->setShortcut(QKeySequence(Qt::Key_Insert));
    auto* modifica = new QAction(QStringLiteral("Modifica"), grade);
    modifica->setVisible(false);
    auto* exclui = new QAction(QStringLiteral("Exclui"), grade);
    exclui->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The grid's own keys: other grids of the window use the same ones.
    for (QAction* item : {adiciona, modifica, exclui})
        item->setShortcutContext(Qt::WidgetShortcut);
    grade->addActions({adiciona, modifica, exclui});
    // Adding goes through the button, whose click() does nothing while it is disabled. Removing
    // calls the handler directly, and the handler tests the button itself.
    platform::ui::On(adiciona, &QAction::triggered, [this] { controles_.adiciona->click(); });
    platform::ui::On(exclui, &QAction::triggered, [this] { SpeedButton9Click(); });
    controles_.adiciona->setToolTip(QStringLiteral("Adiciona registro "));
    controles_.exclui->setToolTip(QStringLiteral("Exclui registro "));
    platform::ui::On(controles_.adiciona, &QToolButton::clicked, [this] { SpeedButton8Click(); });
    platform::ui::On(controles_.exclui, &QToolButton::clicked, [this] { SpeedButton9Click(); });
    // The order matters: AjustaRegraFinanceira selects "Reembolso" by index 0.
    controles_.regraFinanceira->SetItems({{QStringLiteral("Reembolso"), QStringLiteral("R")},
                                          {QStringLiteral("Compensação"), QStringLiteral("C")}});
}

QVariant TGrupoBoletimOcorrencia::Chave() const
{
    return detalhe_.Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
}

void TGrupoBoletimOcorrencia::Abre()
{
    // Closed first so that the query runs again with the key of the invoice the header is on now.
    Q_BO.Close();
    Q_BO.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(Chave());
    Q_BO.Open();
}

void TGrupoBoletimOcorrencia::PreencherDados(bool Adiciona, const QVariant& BO)
{
    const TotalBoletim total = CalculaTotalBoletim(BO);
    auto& nota = detalhe_.Cabecalho();
    auto* produtos = nota.FieldByName("TOTAL_PRODUTOS");
    PoeEmEdicao(nota);
    // Further bulletins add to the total, the first one replaces it, and a removal subtracts. With
    // 100.00 in the header and a bulletin of 250.00, a further one gives 350.00 and a first one
    // 250.00. This relies on the list as it was before the change, so Abre must not run earlier.
    if (Adiciona && Q_BO.Active() && !Q_BO.IsEmpty()) {
        produtos->SetAsDecimal(produtos->AsDecimal() + total.totalProdutos);
    } else if (Adiciona) {
        // The first bulletin also decides the invoice's partner. The partner's exit handler is
        // then called by hand, because setting the field in code does not leave the control.
        if (total.encontrado) {
            nota.FieldByName("CODIGO_CLIENTE")->SetValue(total.codigoCliente);
            if (detalhe_.SaiDoParceiro)
                detalhe_.SaiDoParceiro();
        }
        // A date already entered is kept. QTime() is an invalid time, which QDateTime turns into
        // midnight, so only the server's day is stored.
        if (nota.FieldByName("DATA_EMISSAO")->IsNull())
            nota.FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(RetornaDataServidor().date(), QTime()));
        produtos->SetAsDecimal(total.totalProdutos);
    } else {
        produtos->SetAsDecimal(produtos->AsDecimal() - total.totalProdutos);
    }
    // The invoice total is overwritten with the product total in all three cases.
    nota.FieldByName("VALOR_TOTAL")->SetAsDecimal(produtos->AsDecimal());
}

void TGrupoBoletimOcorrencia::Vincula(const QVariant& IdBoletim, bool Liga)
{
    QString sql = Liga ? QStringLiteral("UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = "
                                        ":SEQUENCIAL_NOTA_ENTRADA ")
                       : QStringLiteral("UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL");
    // NOTA_ENTRADA is the flag SQLPesquisaBoletins filters on: 1 takes the bulletin out of the
    // search and 0 offers it again. It is written only when v_atualiza_boletim is set.
    if (v_atualiza_boletim)
        sql += Liga ? QStringLiteral(",NOTA_ENTRADA = 1") : QStringLiteral(",NOTA_ENTRADA = 0");
    sql += QStringLiteral(" WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"
                          "  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' ");
    // The unlinking statement has no invoice parameter, as it writes NULL, so each direction
    // passes its own parameter list.
    if (Liga)
        korva::sql::Executa(sql, {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}, {"ID_BOLETIM_OCORRENCIA_DEV", IdBoletim}});
    else
        korva::sql::Executa(sql, {{"ID_BOLETIM_OCORRENCIA_DEV", IdBoletim}});
}

void TGrupoBoletimOcorrencia::SpeedButton8Click()
{
    auto& nota = detalhe_.Cabecalho();
    const QVariant escolhido =
        detalhe_.Pesquisa(SQLPesquisaBoletins(), nota.FieldByName("CODIGO_EMPRESA")->Value(),
                          nota.FieldByName("CODIGO_CLIENTE")->Value(), nota.FieldByName("CGC_CLIENTE")->Value());
    // An empty choice means nothing was picked; the refresh at the end of the method still runs.
    if (!Vazio(escolhido)) {
        // Called before the totals are remembered below, so a value it changes is part of what a
        // failure restores.
        if (detalhe_.SaiDosProdutos)
            detalhe_.SaiDosProdutos();
        const bool temItens = !Vazio(korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I
  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV
 WHERE I.ID_BOLETIM_OCORRENCIA_DEV = :BO
   AND B.OPERACAO <> 'R'
 LIMIT 1)SQL"),
                                                   {{"BO", escolhido}}));
        // Stops before the header or the bulletin is changed. Being outside the try, the abort
        // does not reach the handler that reverses the link.
        if (!temItens) {
            MessageDlg(QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este "
                                      "B.O. "),
                       platform::ui::mtWarning, {platform::ui::mbOK});
            platform::Abort();
        }
        const QVariant produtosAntes = nota.FieldByName("TOTAL_PRODUTOS")->Value();
        const QVariant totalAntes = nota.FieldByName("VALOR_TOTAL")->Value();
        try {
            // Taken before Abre reloads the list, after which the new bulletin would already
            // count. The link is written after the save because Vincula reads the invoice key from
            // the header at that moment.
            const bool primeiro = !Q_BO.Active() || Q_BO.IsEmpty();
            PreencherDados(true, escolhido);
            // The first bulletin needs a stored invoice to point at.
            if (primeiro)
                detalhe_.GravaCabecalho();
            Vincula(escolhido, true);
            Abre();
        } catch (const std::exception& e) {
            // Undoes the step by hand: the link is removed and the remembered totals are put back.
            // If they stood at 100.00 and a bulletin of 250.00 failed, both fields return to their
            // earlier values instead of keeping 350.00.
            Vincula(escolhido, false);
            PoeEmEdicao(nota);
            nota.FieldByName("TOTAL_PRODUTOS")->SetValue(produtosAntes);
            nota.FieldByName("VALOR_TOTAL")->SetValue(totalAntes);
            MessageDlg(QStringLiteral("Problemas ao adicionar o B.O.! ") + QString::fromUtf8(e.what()),
                       platform::ui::mtError, {platform::ui::mbOK});
        }
    }
    if (detalhe_.AtualizaNota)
        detalhe_.AtualizaNota();
    // Runs last, since the answer depends on the links just written.
    AjustaRegraFinanceira();
}

void TGrupoBoletimOcorrencia::SpeedButton9Click()
{
    // The grid's menu item and its shortcut get here without the button, so its enabled state is
    // checked again.
    if (!controles_.exclui->isEnabled() || !Q_BO.Active() || Q_BO.IsEmpty())
        return;
    // Copied before the list is reloaded, as the failure path below still needs it.
    const QVariant id = Q_BO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value();
    try {
        if (MessageDlg(QStringLiteral("Deseja excluir o registro selecionado?"), platform::ui::mtConfirmation,
                       platform::ui::mbYesNo)
            == platform::ui::mrYes) {
            // The order does not affect the amount: the bulletin's value is computed from its own
            // items, not from its link. With 350.00 in the header, removing 250.00 leaves 100.00.
            Vincula(id, false);
            PreencherDados(false, id);
        }
        // Outside the confirmation, so answering "no" also reloads the list.
        Abre();
        AjustaRegraFinanceira();
    } catch (const std::exception& e) {
        // If the unlink was already written when a later step failed, this points the bulletin at
        // the invoice again.
        Vincula(id, true);
        MessageDlg(QStringLiteral("Problemas ao excluir o B.O.! ") + QString::fromUtf8(e.what()),
                   platform::ui::mtError, {platform::ui::mbOK});
    }
}

void TGrupoBoletimOcorrencia::AjustaRegraFinanceira()
{
    auto* grupo = controles_.grupoRegraFinanceira;
    // isVisibleTo asks whether the group would show once its window does, so the test also works
    // before the window is on screen.
    if (!grupo->isVisibleTo(grupo->window()))
        return;
    // Unlocked first, so that removing the last card bulletin gives the choice back to the user.
    // The value chosen so far stays.
    controles_.regraFinanceira->setEnabled(true);
    if (!BoletimPedidoVendaCartao(Chave()))
        return;
    auto& nota = detalhe_.Cabecalho();
    PoeEmEdicao(nota);
    // Field and radio group are set together, then locked: 'R' is the item at index 0, so what is
    // stored and what is shown agree.
    nota.FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->SetAsString(QStringLiteral("R"));
    controles_.regraFinanceira->SetItemIndex(0);
    controles_.regraFinanceira->setEnabled(false);
}

void TGrupoBoletimOcorrencia::HabilitaRegraFinanceira()
{
    auto* grupo = controles_.grupoRegraFinanceira;
    // Sets only the enabled state. Unlike AjustaRegraFinanceira it neither puts the header in edit
    // nor changes the chosen rule.
    if (grupo->isVisibleTo(grupo->window()))
        controles_.regraFinanceira->setEnabled(!BoletimPedidoVendaCartao(Chave()));
}

void TGrupoBoletimOcorrencia::ValidaRegraFinanceira()
{
    auto* grupo = controles_.grupoRegraFinanceira;
    // Passes when no bulletin is listed, when the group is hidden, or when a rule is chosen, index
    // 0 included; a negative index means no choice.
    if (!Q_BO.Active() || Q_BO.IsEmpty() || !grupo->isVisibleTo(grupo->window())
        || controles_.regraFinanceira->ItemIndex() >= 0)
        return;
    MessageDlg(QStringLiteral("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"),
               platform::ui::mtWarning, {platform::ui::mbOK});
    // The abort also stops the action that asked for this check.
    platform::Abort();
}

}  // namespace korva::nota_entrada
