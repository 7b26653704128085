/*
 * Manages two lists of an incoming invoice, its cattle purchase orders and its refuelling orders,
 * each shown in a grid with an add and a remove button. Adding follows one path for both: the
 * header is saved, a search offers the orders, the chosen one is linked in its own transaction,
 * and the list is reopened. The invoice key is read from the header through Chave() whenever it is
 * needed, so Abre has to run again when another invoice is shown.
 */
#include "src/invoice_entry/OrdensAnimaisAbastecimento.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/VinculosNotaEntrada.h"
#include "src/records/invoice/VinculosNotaEntrada.h"
#include "src/records/tabela/GravaAoPostar.h"

#include <QToolButton>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace korva::nota_entrada {

// The NOT EXISTS looks at this invoice alone, so an order already linked to a different invoice is
// still offered. A null total counts as 0 and drops out. The inner joins also leave out an order
// whose property, rancher or entity is missing. Orders without an issue date come last, and equal
// dates are sorted by the higher id first.
QString SQLPesquisaOrdemCompraAnimais()
{
    return QStringLiteral(R"SQL(SELECT O.ID_ORDEM_COMPRA_GADO "Número",
       TO_CHAR(NVL(O.VALOR_TOTAL, 0), 'FM999G999G999D90') "Valor",
       P.ID_PECUARISTA "Código",
       E.NOME "Pecuarista",
       PR.DESCRICAO "Propriedade"
  FROM KORVA_PEC.ORDEM_COMPRA_GADO O
  JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  JOIN KORVA_PEC.PECUARISTA P ON P.ID_PECUARISTA = PR.ID_PECUARISTA
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE NVL(O.VALOR_TOTAL, 0) > 0
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO G
                    WHERE G.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                      AND G.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
 ORDER BY O.DATA_EMISSAO DESC NULLS LAST, O.ID_ORDEM_COMPRA_GADO DESC)SQL");
}

// One line per refuelling row, so a code used on two trips appears twice. A null supplier finds
// nothing, because an equality with null is not true in SQL.
QString SQLPesquisaOrdemAbastecimento()
{
    return QStringLiteral(R"SQL(SELECT A.CODIGO_ORDEM_ABASTECIMENTO "Abastecimento",
       A.ID_CTE_VIAGEM "Viagem",
       V.DATA_EMISSAO "Data Emissão"
  FROM KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM
 WHERE A.DATA_CANCELAMENTO IS NULL
   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL
   AND A.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)SQL");
}

void VinculaOrdemAbastecimento(const QVariant& codigo, const QVariant& fornecedor, const QVariant& nota)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    // The invoice and the order code must convert to integers, since both optionals are
    // dereferenced. A supplier that does not convert is passed as 0.
    registros::VinculaOrdemAbastecimento(transacao, *registros::InteiroDe(codigo), registros::InteiroDe(fornecedor).value_or(0),
                                         *registros::InteiroDe(nota));
    transacao.Commit();
}

void DesvinculaOrdemAbastecimento(const QVariant& idAbastecimento, const QVariant& nota)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    // Works on one row by its id, whereas linking works on an order code that may cover several
    // rows. Both arguments must convert to integers.
    registros::DesvinculaOrdemAbastecimento(transacao, *registros::InteiroDe(idAbastecimento),
                                            *registros::InteiroDe(nota));
    transacao.Commit();
}

namespace {

// Makes the grid a read-only list with whole-row selection and adds its columns in the order
// given. Titles go through fromUtf8 because they carry accents; field names are plain ASCII.
void Colunas(platform::ui::DBGrid* grade, std::initializer_list<std::pair<const char*, const char*>> colunas)
{
    grade->SetReadOnly(true);
    grade->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

// Runs `passo` and reopens the list afterwards, also when it failed. A
// link refused because another clerk got there first is told as a warning.
template <class F>
void ReabrindoDepois(platform::db::Query& lista, F passo)
{
    // The destructor does the reopening, so it happens on a normal end, on an early return inside
    // `passo` and while an exception unwinds.
    struct Reabre {
        platform::db::Query& q;
        ~Reabre()
        {
            q.Close();
            q.Open();
        }
    } reabre{lista};
    try {
        passo();
    } catch (const registros::VinculoRecusado& recusa) {
        platform::ui::MessageDlg(recusa.Message(), platform::ui::mtWarning, {platform::ui::mbOK});
        // Abort leaves by exception, so the caller's remaining steps are skipped. The warning has
        // been closed by then, and the list is reopened as `reabre` unwinds.
        platform::Abort();
    }
}

}  // namespace

GrupoOrdensAnimaisAbastecimento::GrupoOrdensAnimaisAbastecimento(Detalhe detalhe, const Controles& controles)
    : qryOrdCompAnimais(&BancoCompartilhado()),
      Q_OrdemAbastecimento(&BancoCompartilhado()),
      detalhe_(std::move(detalhe)),
      controles_(controles)
{
    qryOrdCompAnimais.SQL().SetText(QStringLiteral(R"SQL(SELECT G.ID_NOTA_ENTRADA_ORD_COMP_GADO, G.SEQUENCIAL_NOTA_ENTRADA,
       G.ID_ORDEM_COMPRA_GADO, E.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL
  FROM KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO G
  LEFT JOIN KORVA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = G.ID_ORDEM_COMPRA_GADO
  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE G.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY G.ID_NOTA_ENTRADA_ORD_COMP_GADO)SQL"));
    registros::PreparaAtualizacaoOrdensGadoNota(updOrdCompAnimais);
    registros::GravaAoPostar(qryOrdCompAnimais, updOrdCompAnimais);
    // A row inserted in the dataset gets its id from the sequence and the key of the invoice the
    // header shows at that moment.
    qryOrdCompAnimais.AfterInsert = [this](DataSet& d) {
        d.FieldByName("ID_NOTA_ENTRADA_ORD_COMP_GADO")
            ->SetValue(RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO")));
        d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(Chave());
    };
    // Set on every open, so the format also holds after ReabrindoDepois has closed and opened the
    // list.
    qryOrdCompAnimais.AfterOpen = [](DataSet& d) { d.FieldByName("VALOR_TOTAL")->DisplayFormat = QStringLiteral("###,###,##0.00"); };

    Q_OrdemAbastecimento.SQL().SetText(QStringLiteral(R"SQL(SELECT A.ID_CTE_VIAGEM_ABASTECIMENTO, A.CODIGO_ORDEM_ABASTECIMENTO,
       A.ID_CTE_VIAGEM, V.DATA_EMISSAO
  FROM KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO, A.ID_CTE_VIAGEM_ABASTECIMENTO)SQL"));
    Q_OrdemAbastecimento.AfterOpen = [](DataSet& d) {
        // The zeros pad the code to five digits: 42 shows as 00042.
        d.FieldByName("CODIGO_ORDEM_ABASTECIMENTO")->DisplayFormat = QStringLiteral("#00000");
    };

    controles_.gradeOc->SetDataSource(&dsOrdCompAnimais);
    Colunas(controles_.gradeOc, {{"ID_ORDEM_COMPRA_GADO", "Núumero"},
                                 {"PECUARISTA", "Pecuarista"},
                                 {"PROPRIEDADE", "Propriedade"},
                                 {"VALOR_TOTAL", "Valor Total"}});
    MenuDaGrade(controles_.gradeOc, controles_.adicionaOc, nullptr, controles_.excluiOc);
    controles_.gradeAbastecimento->SetDataSource(&DS_OrdemAbastecimento);
    Colunas(controles_.gradeAbastecimento, {{"CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento"},
                                            {"ID_CTE_VIAGEM", "Viagem"},
                                            {"DATA_EMISSAO", "Data Emissão"}});
    MenuDaGrade(controles_.gradeAbastecimento, controles_.adicionaAbastecimento, nullptr,
                controles_.excluiAbastecimento, false);

    platform::ui::On(controles_.adicionaOc, &QToolButton::clicked, [this] { btnAdicionaOcClick(); });
    platform::ui::On(controles_.excluiOc, &QToolButton::clicked, [this] { btnExcluiOcClick(); });
    platform::ui::On(controles_.adicionaAbastecimento, &QToolButton::clicked,
                     [this] { btnAdicionaOrdemAbastecimentoClick(); });
    platform::ui::On(controles_.excluiAbastecimento, &QToolButton::clicked,
                     [this] { btnExcluiOrdemAbastecimentoClick(); });
}

// Members are destroyed in reverse order of declaration, so updOrdCompAnimais goes before
// qryOrdCompAnimais. Clearing the pointer keeps the query from reaching a destroyed update object
// during its own teardown.
GrupoOrdensAnimaisAbastecimento::~GrupoOrdensAnimaisAbastecimento() { qryOrdCompAnimais.UpdateObject = nullptr; }

QVariant GrupoOrdensAnimaisAbastecimento::Chave() const
{
    return detalhe_.Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
}

void GrupoOrdensAnimaisAbastecimento::Abre()
{
    // Both statements name their parameter alike, which lets one loop serve them. Closing first
    // makes Open run the SQL again with the new key.
    for (platform::db::Query* q : {&qryOrdCompAnimais, &Q_OrdemAbastecimento}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(Chave());
        q->Open();
    }
}

bool GrupoOrdensAnimaisAbastecimento::SemOrdensAnimais() const
{
    // Asks the database and not the loaded list, so the answer does not depend on Abre having run.
    // An invalid value means that no row was found.
    return !korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO "
                                         "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA LIMIT 1"),
                          {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}})
                .isValid();
}

void GrupoOrdensAnimaisAbastecimento::btnAdicionaOcClick()
{
    // The method is public and can be reached without a click on the button, so a disabled button
    // has to be respected here too.
    if (!controles_.adicionaOc->isEnabled())
        return;
    BotaoDesligado desligado(controles_.adicionaOc);
    // A new invoice of a cattle category is stored before its first order.
    *detalhe_.validaOrdemCompraAnimais = false;
    // If the header save throws, this destructor turns the check back on; without it, later saves
    // of the header would go on skipping the check.
    struct Restaura {
        bool* v;
        ~Restaura() { *v = true; }
    } restaura{detalhe_.validaOrdemCompraAnimais};
    detalhe_.GravaCabecalho();
    *detalhe_.validaOrdemCompraAnimais = true;

    // Read after the header save, so the search, the link and the reopened list all use the key
    // the header holds from then on.
    const QVariant nota = Chave();
    ReabrindoDepois(qryOrdCompAnimais, [&] {
        // The list may still carry the key from an earlier Abre. Setting it here makes the
        // reopening show this invoice, even when the search is left without a choice.
        qryOrdCompAnimais.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(nota);
        controles_.gradeOc->setFocus();
        const QVariant ordem = F_PesquisaGlobal5->Open(SQLPesquisaOrdemCompraAnimais(),
                                                       {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota}}, 1, 4, 1,
                                                       pgWordSearch, {});
        if (Vazio(ordem))
            return;
        // The link is written at once, the order read again under its lock.
        platform::db::Transaction transacao(BancoCompartilhado());
        registros::VinculaOrdemCompraGadoNota(transacao, *registros::InteiroDe(nota), *registros::InteiroDe(ordem));
        transacao.Commit();
    });
}

void GrupoOrdensAnimaisAbastecimento::btnExcluiOcClick()
{
    if (!controles_.excluiOc->isEnabled() || !qryOrdCompAnimais.Active() || qryOrdCompAnimais.IsEmpty())
        return;
    BotaoDesligado desligado(controles_.excluiOc);
    if (platform::ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), platform::ui::mtConfirmation,
                                 platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return;
    // Deletes the current row through the dataset and its update object, without a link routine or
    // a reopening of the list as in the refuelling removal.
    qryOrdCompAnimais.Delete();
}

void GrupoOrdensAnimaisAbastecimento::btnAdicionaOrdemAbastecimentoClick()
{
    if (!controles_.adicionaAbastecimento->isEnabled())
        return;
    BotaoDesligado desligado(controles_.adicionaAbastecimento);
    controles_.gradeAbastecimento->setFocus();
    // The save comes before the supplier and the key are read, so the search and the link work
    // with the values of the saved header.
    detalhe_.GravaCabecalho();
    const QVariant fornecedor = detalhe_.Cabecalho().FieldByName("CODIGO_FORNECEDOR")->Value();
    const QVariant nota = Chave();
    // The list is read again whatever the lookup gave.
    ReabrindoDepois(Q_OrdemAbastecimento, [&] {
        // The choice is an order code and not a row id. It is passed on with the supplier because
        // the link covers the rows of that code for that supplier.
        const QVariant codigo = F_PesquisaGlobal5->Open(
            SQLPesquisaOrdemAbastecimento(), {{QStringLiteral("CODIGO_FORNECEDOR"), fornecedor}}, 1, 1, 1, pgSingle, {});
        if (!Vazio(codigo))
            VinculaOrdemAbastecimento(codigo, fornecedor, nota);
    });
}

void GrupoOrdensAnimaisAbastecimento::btnExcluiOrdemAbastecimentoClick()
{
    if (!controles_.excluiAbastecimento->isEnabled() || !Q_OrdemAbastecimento.Active() || Q_OrdemAbastecimento.IsEmpty())
        return;
    BotaoDesligado desligado(controles_.excluiAbastecimento);
    if (platform::ui::MessageDlg(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"),
                                 platform::ui::mtConfirmation, platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return;
    // The id of the selected row is taken while the list is still open; the reopening that follows
    // loses the position.
    const QVariant id = Q_OrdemAbastecimento.FieldByName("ID_CTE_VIAGEM_ABASTECIMENTO")->Value();
    ReabrindoDepois(Q_OrdemAbastecimento, [&] { DesvinculaOrdemAbastecimento(id, Chave()); });
}

}  // namespace korva::nota_entrada
