// What hangs on the title detail besides its own fields: the instalments,
// the distribution total check and the checks of the cost rows.
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/payables/AnexosTitulo.h"
#include "src/payables/HistoricoPagamentoTitulo.h"
#include "src/payables/PaineisHistorico.h"
#include "src/payables/MenuGrade.h"
#include "src/payables/OcorrenciasTitulo.h"
#include "src/payables/RateioTitulo.h"
#include "src/payables/U_GerarParcelasContasPagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "src/payables/U_Titulo_Pagar_Ocorrencia.h"
#include "src/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/records/payables/CustoTituloPagar.h"
#include "src/records/payables/OcorrenciaTituloPagar.h"
#include "src/records/payables/TituloPagar.h"

#include "ui_U_Titulo_Pagar_Detalhe.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>

#include <memory>

using platform::Decimal;
using platform::db::DataSetState;
using platform::db::Query;
using namespace platform::ui;
using namespace korva::titulo_pagar;

namespace {

// The detail window as the instalment dialog sees it.
class ParcelasDoDetalhe final : public DetalheParcelas {
public:
    // Holds references, not copies, so the window and the title query have to outlive this object.
    ParcelasDoDetalhe(TF_Titulo_Pagar_Detalhe& detalhe, Query& titulo) : detalhe_(detalhe), titulo_(titulo) {}
    bool AtivaOuDesativa() const override { return detalhe_.AtivaOuDesativa; }
    bool TituloPendente() const override
    {
        // Pending takes both an empty settlement date and a row open for change: an unpaid title
        // that is only being browsed answers false.
        return titulo_.FieldByName("DATA_BAIXA")->IsNull()
               && (titulo_.State() == DataSetState::Edit || titulo_.State() == DataSetState::Insert);
    }
    void Grava() override { detalhe_.Grava(); }
    void Verifica_Rateio() override { detalhe_.Verifica_Rateio(); }

private:
    TF_Titulo_Pagar_Detalhe& detalhe_;
    Query& titulo_;
};

}  // namespace

// Gives the cost, occurrence and attachment datasets their update statements and hooks, then ties
// the buttons and grids to the methods below. The rules for a row sit in the dataset hooks, not in
// the buttons, so they hold whichever window or method inserts, posts or deletes it.
void TF_Titulo_Pagar_Detalhe::LigaComplementos()
{
    korva::registros::pagar::PreparaAtualizacaoCusto(Upd_Custo_Titulo_Pagar, QStringLiteral("PRG #4044"));
    Q_Custo_Titulo_Pagar.UpdateObject = &Upd_Custo_Titulo_Pagar;
    Q_Custo_Titulo_Pagar.SetCachedUpdates(true);
    Q_Custo_Titulo_Pagar.AfterOpen = [](platform::db::DataSet& custo) {
        custo.FieldByName("VALOR")->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    Q_Custo_Titulo_Pagar.AfterInsert = [this](platform::db::DataSet&) { Q_Custo_Titulo_PagarAfterInsert(); };
    // A cost row posted by hand lands here too. While it waits in the cache, the UpdatesPending
    // test in GeraCustoTituloPagar keeps the rebuild from wiping it out.
    Q_Custo_Titulo_Pagar.AfterPost = [this](platform::db::DataSet&) { GeraCustoTituloPagar(); };
    Q_Custo_Titulo_Pagar.BeforePost = [this](platform::db::DataSet&) { Q_Custo_Titulo_PagarBeforePost(); };
    // The title is read when the deletion happens, not when the hook is set, so the check sees its
    // values at that moment.
    Q_Custo_Titulo_Pagar.BeforeDelete = [this](platform::db::DataSet&) { VerificaExclusaoCusto(TituloDoCusto()); };

    korva::registros::pagar::PreparaAtualizacaoOcorrencia(Upd_HistoricoOcorrencia, QStringLiteral("PRG #4044"));
    Q_HistoricoOcorrencia.UpdateObject = &Upd_HistoricoOcorrencia;
    Q_HistoricoOcorrencia.SetCachedUpdates(true);
    Q_HistoricoOcorrencia.AfterInsert = [this](platform::db::DataSet& o) {
        // One reading of the server's clock serves both dates below, so they cannot fall on
        // different days around midnight.
        const QDateTime agora = korva::RetornaDataServidor();
        o.FieldByName("ID_HISTORICO_OCORRENCIA")
            ->SetValue(korva::RetornaSequencial(QStringLiteral("korva_fin.sq_historico_ocorrencia")));
        o.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
        o.FieldByName("USUARIO")->SetAsString(korva::RetornaUsuario());
        // An invalid QTime beside a valid date gives midnight, so DATA holds the day alone while
        // DATA_CRIACAO keeps the exact moment.
        o.FieldByName("DATA")->SetAsDateTime(QDateTime(agora.date(), QTime()));
        o.FieldByName("DATA_CRIACAO")->SetAsDateTime(agora);
    };
    Q_HistoricoOcorrencia.BeforePost = [](platform::db::DataSet& o) {
        VerificaOcorrenciaAntesDeGravar(o.FieldByName("CODIGO_OCORRENCIA")->Value(),
                                        o.FieldByName("COMPLEMENTO")->AsString());
    };
    Q_HistoricoOcorrencia.BeforeDelete = [](platform::db::DataSet& o) {
        VerificaExclusaoOcorrencia({o.FieldByName("ID_HISTORICO_OCORRENCIA")->Value(),
                                    o.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                                    o.FieldByName("ID_OCORRENCIA_LOGISTICA")->Value()});
    };

    // The file's content is not among these columns. Its path travels separately, from the
    // attachment window to GravaAnexo.
    Upd_TituloPagarAnexos.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT /*PRG #4044*/ INTO korva_fin.titulo_pagar_anexos
       (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo)
VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO))SQL"));
    Upd_TituloPagarAnexos.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE /*PRG #4044*/ korva_fin.titulo_pagar_anexos
   SET sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, descricao = :DESCRICAO, nome_arquivo = :NOME_ARQUIVO
 WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS)SQL"));
    Upd_TituloPagarAnexos.DeleteSQL.SetText(QStringLiteral(
        "DELETE /*PRG #4044*/ FROM korva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS"));
    Q_TituloPagarAnexos.UpdateObject = &Upd_TituloPagarAnexos;
    Q_TituloPagarAnexos.SetCachedUpdates(true);
    // The key and the title's number are filled in at insert, so the user has just the file and
    // the description to supply. The title must already have its own number by then.
    Q_TituloPagarAnexos.AfterInsert = [this](platform::db::DataSet& a) {
        a.FieldByName("ID_TITULO_PAGAR_ANEXOS")
            ->SetValue(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
        a.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    };
    Q_TituloPagarAnexos.BeforePost = [](platform::db::DataSet& a) {
        const QString recusa =
            RecusaAnexoTitulo(a.FieldByName("NOME_ARQUIVO")->AsString(), a.FieldByName("DESCRICAO")->AsString());
        // An empty text means the row is accepted. Otherwise the user sees the reason and Abort
        // leaves the hook by an exception, so the row is not posted and stays open for correction.
        if (!recusa.isEmpty()) {
            MessageDlg(recusa, mtError, {mbOK});
            platform::Abort();
        }
    };

    // Reversals (the movement they generated) in red, the rest in black.
    ui_->GridBaixa->OnDrawColumnCell = [](const GridCell& celula, CellStyle& estilo) {
        // Selection is tested first: a selected reversal is white while the grid has the focus and
        // turns red again once the focus moves elsewhere.
        if (celula.Selected && celula.GridFocused)
            estilo.Foreground = Qt::white;
        else
            estilo.Foreground = celula.FieldValue(QStringLiteral("ESTORNO")).toInt() == 1 ? Qt::red : Qt::black;
    };
    Q_Baixa.AfterOpen = [](platform::db::DataSet& baixa) {
        for (const char* nome :
             {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            baixa.FieldByName(QLatin1String(nome))->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    platform::ui::On(ui_->b_del_ocorrencia, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::ExcluiOcorrencia);
    platform::ui::On(ui_->b_add_ocorrencia, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick);
    // A click on the description shows the occurrence's observation.
    platform::ui::On(ui_->GridOcorrencia, &QAbstractItemView::clicked, [this](const QModelIndex& indice) {
        const auto& colunas = ui_->GridOcorrencia->Columns();
        // The clicked index may lie beyond the configured columns, and the test keeps Items within
        // range. The column is then known by its field name, so the link still works if the
        // columns change places.
        const GridColumn* coluna = indice.column() < colunas.Count() ? colunas.Items(indice.column()) : nullptr;
        if (!coluna || coluna->FieldName() != QLatin1String("DESCRICAO"))
            return;
        // Read from the dataset's current row, not from the clicked index, so it relies on the
        // grid having moved the dataset to that row.
        const QString observacao = Q_HistoricoOcorrencia.FieldByName("OBSERVACAO_MOSTRAR")->AsString();
        if (observacao.trimmed().isEmpty())
            return;
        // Made for each click and freed when the handler ends, unlike the cost and attachment
        // windows, which are kept for reuse.
        const std::unique_ptr<TF_Titulo_Pagar_Ocorrencia> janela(CreateForm<TF_Titulo_Pagar_Ocorrencia>());
        janela->Memo1->setPlainText(observacao);
        janela->ShowModal();
    });
    platform::ui::On(ui_->b_add_anexo, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::b_add_anexoClick);
    platform::ui::On(ui_->b_mod_anexo, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::b_mod_anexoClick);
    // The double click goes round the button, which is why b_mod_anexoClick itself tests whether
    // that button is enabled.
    platform::ui::On(ui_->GridAnexos, &QAbstractItemView::doubleClicked, [this] { b_mod_anexoClick(); });
    platform::ui::On(ui_->b_del_anexo, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::b_del_anexoClick);
    // "Arquivo" is a link to the stored file.
    platform::ui::On(ui_->GridAnexos, &QAbstractItemView::clicked, [this](const QModelIndex& indice) {
        const auto& colunas = ui_->GridAnexos->Columns();
        const GridColumn* coluna = indice.column() < colunas.Count() ? colunas.Items(indice.column()) : nullptr;
        if (coluna && coluna->FieldName() == QLatin1String("NOME_ARQUIVO"))
            AbreAnexo([](const QString& caminho) { return korva::Shell().Abre(caminho); });
    });
    // Modify and delete need a row.
    Q_TituloPagarAnexos.AfterOpen = [this](platform::db::DataSet& a) {
        ui_->b_mod_anexo->setEnabled(!a.IsEmpty());
        ui_->b_del_anexo->setEnabled(!a.IsEmpty());
    };
    korva::titulo_pagar::MenuDaGrade(*ui_->GridOcorrencia, {{ui_->b_add_ocorrencia, QKeySequence(Qt::Key_Insert)},
                                                            {ui_->b_del_ocorrencia, QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    korva::titulo_pagar::MenuDaGrade(
        *ui_->GridAnexos,
        {{ui_->b_add_anexo, QKeySequence(Qt::Key_Insert), QStringLiteral("&Adiciona")},
         {ui_->b_mod_anexo, QKeySequence(Qt::ALT | Qt::Key_Return), QStringLiteral("&Modifica")},
         {ui_->b_del_anexo, QKeySequence(Qt::CTRL | Qt::Key_Delete), QStringLiteral("&Exclui")}});
    korva::titulo_pagar::MenuDaGrade(*ui_->GridBaixa,
                                     {{ui_->b_imprime, QKeySequence(Qt::CTRL | Qt::Key_P), QStringLiteral("Imprime")}});
    platform::ui::On(ui_->btnAnexosNota, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::btnAnexosNotaClick);
    platform::ui::On(ui_->btnVencimentos, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::btnVencimentosClick);

    platform::ui::On(ui_->b_adiciona, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::b_adicionaClick);
    platform::ui::On(ui_->b_modifica, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::b_modificaClick);
    platform::ui::On(ui_->b_exclui, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::b_excluiClick);
    platform::ui::On(ui_->GridCusto, &QAbstractItemView::doubleClicked, [this] { b_modificaClick(); });
    platform::ui::On(ui_->btnAplicaTabela, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::btnAplicaTabelaClick);
    // Returning false lets the edit go on with its own handling of the lost focus.
    platform::ui::OnEvent(ui_->edtTabelaRateio, QEvent::FocusOut, [this](QEvent&) {
        edtTabelaRateioExit();
        return false;
    });
    // F3 does the same as the search button and is consumed by returning true; the other keys go
    // on to the edit.
    platform::ui::OnEvent(ui_->edtTabelaRateio, QEvent::KeyPress, [this](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3)
            return false;
        ui_->btnTabelaRateio->click();
        return true;
    });
    platform::ui::On(ui_->btnTabelaRateio, &QToolButton::clicked, this, &TF_Titulo_Pagar_Detalhe::btnTabelaRateioClick);
    // Moving between cost rows refreshes the three total labels, which spares a separate call at
    // each place that moves or reloads the rows.
    Q_Custo_Titulo_Pagar.AfterScroll = [this](platform::db::DataSet&) { ReabreTotalCusto(); };

    platform::ui::On(b_parcela, &QToolButton::clicked, this, &TF_Titulo_Pagar_Detalhe::b_parcelaClick);
    platform::ui::On(ui_->b_imprime, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::b_imprimeClick);
}

// --- distribution ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    Query& t = Titulo();
    // No value means the distribution is accepted and the method returns quietly. A text is the
    // reason for refusal: it is shown, and Abort then unwinds the caller, so whatever asked for
    // the check does not go on.
    const auto divergencia =
        DivergenciaRateio({AtivaOuDesativa, t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                           t.FieldByName("CODIGO_ESPECIE")->AsString(), t.FieldByName("VALOR")->AsDecimal()});
    if (!divergencia)
        return;
    // With the key at zero, b_parcelaClick falls back on the title it started from instead of
    // showing a title made earlier.
    if (F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar->v_new_sequencial = 0;
    // Edit comes before the message and the abort, since nothing after Abort runs and the user
    // needs the title open to correct it.
    if (!Editado())
        t.Edit();
    MessageDlg(*divergencia, mtError, {mbOK});
    platform::Abort();
}

// Decides how the methods below store things. When true, they save the title with Gravar and work
// on the child datasets directly; when false, they mostly go through Grava and the child windows'
// own record methods.
bool TF_Titulo_Pagar_Detalhe::EmDevolucao() const { return lista_.utiliza_devolucao == 1; }

korva::titulo_pagar::TituloDoCusto TF_Titulo_Pagar_Detalhe::TituloDoCustoAtual() const { return TituloDoCusto(); }

// Takes a snapshot of the title's row as it stands, unsaved edits included. It does not follow
// later changes, so callers ask for a new one at each check. The two dates lose their time of day,
// and a title counts as settled as soon as DATA_BAIXA has a value.
korva::titulo_pagar::TituloDoCusto TF_Titulo_Pagar_Detalhe::TituloDoCusto() const
{
    const Query& t = Titulo();
    korva::titulo_pagar::TituloDoCusto titulo;
    titulo.sequencial = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    titulo.empresa = t.FieldByName("CODIGO_EMPRESA")->Value();
    titulo.empresaLocal = t.FieldByName("CODIGO_EMPRESA_LOCAL")->Value();
    titulo.fornecedor = t.FieldByName("CODIGO_FORNECEDOR")->Value();
    titulo.notaEntrada = t.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    titulo.numero = t.FieldByName("NUMERO_TITULO")->AsString();
    titulo.origem = t.FieldByName("ORIGEM")->AsString();
    titulo.emissao = t.FieldByName("DATA_EMISSAO")->AsDateTime().date();
    titulo.vencimento = t.FieldByName("DATA_VENCIMENTO")->AsDateTime().date();
    titulo.liquidado = !t.FieldByName("DATA_BAIXA")->IsNull();
    return titulo;
}

// Rebuilds the cost rows of a title that came from an invoice: the database procedure generates
// them and the query reads them again. It goes ahead when there are no rows or when the amount has
// changed, and not for titles issued before the configured start. It may run inside the title's
// own save as well as after a cost row is posted, so it cannot assume that the transaction is its
// own.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    Query& t = Titulo();
    // The steps below save the title, and posting a cost row calls this method as well; the flag
    // stops it from entering itself. A title without an invoice has nothing to generate from.
    if (gerandoCusto_ || !t.Active() || t.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull())
        return;
    // A value being typed reaches the row first.
    if (DBEdit7->hasFocus())
        dbMultaPerc->setFocus(Qt::OtherFocusReason);
    // A closed query counts as having no rows, so generation can still go ahead.
    const bool semLinhas = !Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty();
    // OldValue is the amount as it was read. With rows present, 100.00 changed to 150.00 leads to
    // a rebuild and an untouched 100.00 does not; without rows, both do.
    const bool valorMudou = t.FieldByName("VALOR")->Value() != t.FieldByName("VALOR")->OldValue();
    if (!semLinhas && !valorMudou)
        return;
    const QDate inicio = korva::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE")).toDate();
    // A missing or unreadable date in the configuration turns the generation off. The start day
    // itself is included: a title issued on that day gets its rows, one issued the day before does
    // not.
    if (!inicio.isValid() || inicio > t.FieldByName("DATA_EMISSAO")->AsDateTime().date())
        return;
    // A posted row still waiting in the cache would be lost by the rebuild.
    if (Q_Custo_Titulo_Pagar.Active() && Q_Custo_Titulo_Pagar.UpdatesPending())
        return;
    gerandoCusto_ = true;
    try {
        const QVariant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
        const platform::db::Field* valor = t.FieldByName("VALOR");
        // A null amount is kept apart from zero all the way to the procedure, where VALOR is then
        // cleared instead of being sent as 0.
        const std::optional<Decimal> valorTitulo =
            valor->IsNull() ? std::nullopt : std::optional<Decimal>(valor->AsDecimal());
        // The rows are rebuilt from the amount being saved, in the save's own
        // transaction (joined when the title's save posts the row): a failed
        // save leaves the stored amount and its rows as they were.
        platform::db::Transaction transacao(Data_Base());
        // A row in edit is stored before the procedure runs, the amount first and then the rest of
        // the row, all under the transaction opened above.
        if (t.State() == DataSetState::Edit) {
            korva::registros::pagar::AlteraValor(transacao, chave.toLongLong(), valorTitulo);
            Gravar(t);
        }
        Query gera(&Data_Base());
        gera.SQL().SetText(QStringLiteral(
            "CALL pkg_nota_entrada_custo.gera_custo_titulo_pagar(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), "
            "CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(:DATA_VENCIMENTO AS date), CAST(:VALOR AS numeric))"));
        gera.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(t.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
        gera.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetValue(chave);
        // The date on the screen wins, since one just typed may not have reached the row yet. The
        // row's own date serves when the control holds no valid one.
        const QDate vencimento = DBDateEdit3->Date().isValid() ? DBDateEdit3->Date()
                                                               : t.FieldByName("DATA_VENCIMENTO")->AsDateTime().date();
        gera.ParamByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDateTime(vencimento.startOfDay());
        if (valorTitulo)
            gera.ParamByName(QStringLiteral("VALOR"))->SetAsDecimal(*valorTitulo);
        else
            gera.ParamByName(QStringLiteral("VALOR"))->Clear();
        gera.ExecSQL();
        // Inside a save the rows stand or fall with it (GravaDevolvendoCustos).
        custosDeGravacaoPendente_ = custosDeGravacaoPendente_ || transacao.Joined();
        transacao.Commit();
        // The procedure wrote the rows in the database behind the query's back, so the query is
        // closed and opened again to show them. The UpdatesPending test above has already made
        // sure that no cached change is dropped here.
        Q_Custo_Titulo_Pagar.Close();
        Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetValue(chave);
        Q_Custo_Titulo_Pagar.Open();
    } catch (...) {
        // If the flag stayed set after a failure, each later call would return at the first test
        // and this window would generate no more rows.
        gerandoCusto_ = false;
        throw;
    }
    gerandoCusto_ = false;
}

// A new row proposes what is still undistributed (the whole value at first).
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert()
{
    Query& custo = Q_Custo_Titulo_Pagar;
    const QVariant chave = Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    // The row gets its key from the sequence at once, before the user has filled in anything.
    custo.FieldByName("ID_CUSTO_TITULO_PAGAR")
        ->SetValue(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_CUSTO_TITULO_PAGAR")));
    custo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(chave);
    const auto totais = TotaisDoRateio(chave);
    // For a title of 1000.00 with 600.00 distributed the new row proposes 400.00; when there are
    // no totals it proposes 1000.00. The user may still change it.
    custo.FieldByName("VALOR")->SetAsDecimal(totais ? totais->aDistribuir : Titulo().FieldByName("VALOR")->AsDecimal());
}

// Gathers the row's present and earlier codes and has them checked against the title before the
// row is posted. The cost object is then written back from linha, and the history id comes from
// the check's result, so both fields are settled here whatever the window had put in them.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost()
{
    Query& custo = Q_Custo_Titulo_Pagar;
    LinhaCusto linha;
    linha.empenho = custo.FieldByName("CODIGO_EMPENHO")->Value();
    linha.objetoCusto = custo.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
    // Tells the check whether the earlier codes below mean anything: a row in insert has no stored
    // codes to compare with.
    linha.nova = custo.State() == DataSetState::Insert;
    linha.empenhoAnterior = custo.FieldByName("CODIGO_EMPENHO")->OldValue();
    linha.objetoAnterior = custo.FieldByName("CODIGO_OBJETO_CUSTO")->OldValue();
    linha.codigoHistorico = custo.FieldByName("CODIGO_HISTORICO")->Value();
    // The cost-row window keeps no flag of its own here: both read the configuration.
    const bool unificado = plano_contas_unificado == 1;
    const QVariant historico = VerificaCustoAntesDeGravar(TituloDoCusto(), linha, {unificado, unificado, &fatosConta});
    custo.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(linha.objetoCusto);
    custo.FieldByName("ID_HISTORICO")->SetValue(historico);
}

// The cost-row window, made at its first use.
static TF_Titulo_Pagar_Detalhe_Custo& JanelaCusto(TF_Titulo_Pagar_Detalhe& d)
{
    if (!d.F_Titulo_Pagar_Detalhe_Custo) {
        d.F_Titulo_Pagar_Detalhe_Custo = CreateForm<TF_Titulo_Pagar_Detalhe_Custo>(&d);
        // The links ask the detail window each time instead of copying its state, so a cost window
        // made once still sees the current title, totals and closed-invoice flag. They hold d by
        // reference, and fatos is a plain pointer into it, so d has to outlive the cost window; it
        // is passed as its owner.
        TF_Titulo_Pagar_Detalhe_Custo::Detalhe ligacao;
        ligacao.Titulo = [&d] { return d.TituloDoCustoAtual(); };
        ligacao.Devolucao = [&d] { return d.EmDevolucao(); };
        ligacao.NotaFechada = [&d] { return d.v_nota_entrada_fechado; };
        ligacao.Totais = [&d] { return d.ReabreTotalCusto(); };
        ligacao.fatos = &d.fatosConta;
        d.F_Titulo_Pagar_Detalhe_Custo->Vincula(d.DS_Custo, std::move(ligacao));
    }
    return *d.F_Titulo_Pagar_Detalhe_Custo;
}

// Reads the totals, fills the three labels and returns the distributed and remaining texts, so
// that the cost window can show the same figures. For a title of 1000.00 without totals, the
// distributed text is blank, not zero, and the remaining one shows the full 1000.00.
std::pair<QString, QString> TF_Titulo_Pagar_Detalhe::ReabreTotalCusto()
{
    const auto totais = TotaisDoRateio(Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    const QString mascara = QStringLiteral("##,###,##0.00");
    const Decimal valor = Titulo().FieldByName("VALOR")->AsDecimal();
    // Nothing distributed yet: the whole value is still to distribute.
    const QString distribuido = totais ? korva::FormatFloat(mascara, totais->distribuido) : QString();
    const QString aDistribuir = korva::FormatFloat(mascara, totais ? totais->aDistribuir : valor);
    ui_->lblValorTitulo->setText(korva::FormatFloat(mascara, valor));
    ui_->lblDistribuido->setText(distribuido);
    ui_->lblADistribuir->setText(aDistribuir);
    return {distribuido, aDistribuir};
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick()
{
    // The argument tells the operation: 0 to add, 1 to modify and 2 to delete, as in the two
    // methods below. No result is looked at, so a refusal has to arrive as an exception, and the
    // call stands first so that it comes before the title is stored.
    PermiteAlterarDistribuicao(0);
    Query& t = Titulo();
    const bool soNavegando = !Editado();
    if (!(soNavegando && t.FieldByName("VALOR")->Value() == t.FieldByName("VALOR")->OldValue())) {
        // The rows must refer to a stored title.
        Gravar(t);
        if (EmDevolucao()) {
            Q_Custo_Titulo_Pagar.Append();
            JanelaCusto(*this).ShowModal();
        } else {
            // Saving may have taken the title out of edit; it goes back before the cost window
            // takes over.
            if (!Editado())
                t.Edit();
            JanelaCusto(*this).NovoRegistro(Q_Custo_Titulo_Pagar);
        }
    }
    if (!Editado())
        t.Edit();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick()
{
    // The double click on the grid gets here without passing through the button, so the button's
    // enabled state is tested as well as the presence of a row.
    if (!ui_->b_modifica->isEnabled() || !Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty())
        return;
    PermiteAlterarDistribuicao(1);
    Query& t = Titulo();
    // A new title, or one whose amount has changed, is stored before its rows are touched, so that
    // the row being edited belongs to a stored title with the current amount.
    if (t.State() == DataSetState::Insert || t.FieldByName("VALOR")->Value() != t.FieldByName("VALOR")->OldValue()) {
        Gravar(t);
        Q_Custo_Titulo_Pagar.Edit();
    }
    if (EmDevolucao()) {
        Q_Custo_Titulo_Pagar.Edit();
        JanelaCusto(*this).ShowModal();
    } else {
        JanelaCusto(*this).AlteraRegistro(Q_Custo_Titulo_Pagar);
    }
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick()
{
    if (!Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty())
        return;
    PermiteAlterarDistribuicao(2);
    // Both ways end in a deletion on the same dataset, so its BeforeDelete check applies to either
    // of them.
    if (EmDevolucao())
        Q_Custo_Titulo_Pagar.Delete();
    else
        JanelaCusto(*this).ExcluiRegistro(Q_Custo_Titulo_Pagar);
    // Read after the deletion, since the warning below is about what is left once the row has
    // gone.
    const auto totais = TotaisDoRateio(Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    ReabreTotalCusto();
    // Three cases: a remainder above zero, say 250, is warned about as it is; a remainder of zero
    // or less gives no warning; no totals at all means that the title's whole value is missing.
    const std::optional<Decimal> falta =
        totais ? (totais->aDistribuir > Decimal(0) ? std::optional<Decimal>(totais->aDistribuir) : std::nullopt)
               : std::optional<Decimal>(Titulo().FieldByName("VALOR")->AsDecimal());
    if (falta)
        MessageDlg(QStringLiteral("Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!")
                       .arg(korva::FormatFloat(QStringLiteral("0.##"), *falta)),
                   mtWarning, {mbOK});
}

void TF_Titulo_Pagar_Detalhe::edtTabelaRateioExit()
{
    // A blank id clears the label without a lookup, so the description of an earlier table does
    // not stay beside an empty field.
    const QString id = ui_->edtTabelaRateio->text().trimmed();
    ui_->lblTabelaRateio->setText(id.isEmpty() ? QString()
                                               : korva::RetornaValorCampo(QStringLiteral("KORVA_GER.TABELA_RATEIO"),
                                                                          QStringLiteral("DESCRICAO"),
                                                                          QStringLiteral("ID_TABELA_RATEIO"), {}, id)
                                                     .toString());
}

void TF_Titulo_Pagar_Detalhe::btnTabelaRateioClick()
{
    const QVariant id = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" "
                       "FROM korva_ger.tabela_rateio t"),
        1, 2, 0, pgSingle, {});
    // Nothing was chosen, so the table already typed stays.
    if (!id.isValid() || id.isNull())
        return;
    ui_->edtTabelaRateio->setText(id.toString());
    // Setting the text by code raises no FocusOut, so the description is looked up by a direct
    // call.
    edtTabelaRateioExit();
}

// Saves the title if it needs it, asks for confirmation and lets IncluiTabelaRateio add the cost
// rows of the chosen table.
void TF_Titulo_Pagar_Detalhe::btnAplicaTabelaClick()
{
    Query& t = Titulo();
    // The title needs no save when it is not new, its amount is untouched, and it is either out of
    // edit or already settled. An open title in edit is therefore saved even with the same amount,
    // because other fields may have changed.
    const bool semMudanca = t.State() != DataSetState::Insert
                            && t.FieldByName("VALOR")->Value() == t.FieldByName("VALOR")->OldValue()
                            && (t.State() != DataSetState::Edit || !t.FieldByName("DATA_BAIXA")->IsNull());
    if (!semMudanca) {
        if (EmDevolucao())
            Gravar(t);
        else
            Grava();
        if (!Editado())
            t.Edit();
    }
    const QString id = ui_->edtTabelaRateio->text().trimmed();
    if (id.isEmpty())
        return;
    // Read from the database and not from the label, which is refreshed only when the edit is left
    // or a table is picked. The id is the edit's text, hence the cast to numeric.
    const QString descricao = korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_ger.tabela_rateio "
                                                               "WHERE id_tabela_rateio = CAST(:id AS numeric)"),
                                                {{"id", id}})
                                  .toString();
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela %1?").arg(descricao),
                   mtConfirmation, mbYesNo)
        != mrYes)
        return;
    IncluiTabelaRateio(id, t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    // The rows were added by title key and not through this query, so it has to be read again to
    // show them.
    korva::ReabreQuery(Q_Custo_Titulo_Pagar);
}

// --- instalments ----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_parcelaClick()
{
    Query& t = Titulo();
    // The control's text is tested, not the field, so a value still being typed already counts.
    if (DBEdit7->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, {mbOK});
        DBEdit7->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An open title in edit is saved before its data are copied below, so the instalments start
    // from stored values. Grava or Gravar may throw, and then the dialog does not open.
    if (AtivaOuDesativa && t.FieldByName("DATA_BAIXA")->IsNull() && Editado()) {
        if (lista_.utiliza_devolucao == 1)
            Gravar(t);
        else
            Grava();
    }
    // Kept after its first use: the number of the last title made is read from it once the dialog
    // closes, and Verifica_Rateio may reset that number meanwhile.
    if (!F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar = CreateForm<TF_GerarParcelasContasPagar>(this);

    TituloParcelado titulo;
    titulo.sequencial = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    titulo.valor = t.FieldByName("VALOR")->AsDecimal();
    titulo.primeiroVencimento = t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime().date();
    titulo.empresaLocal = t.FieldByName("CODIGO_EMPRESA_LOCAL")->Value();
    titulo.razaoSocialLocal = t.FieldByName("RAZAO_SOCIAL_LOCAL")->AsString();
    titulo.emissao = t.FieldByName("DATA_EMISSAO")->AsDateTime().date();
    titulo.contrato = lista_.v_CadastroContrato;
    titulo.valorContrato = lista_.v_ValorContrato;

    // A local that lives until the method ends, and so through the whole modal run in which the
    // dialog calls back into it.
    ParcelasDoDetalhe detalhe(*this, t);
    F_GerarParcelasContasPagar->Prepara(detalhe, titulo);
    F_GerarParcelasContasPagar->ShowModal();
    // For a contract the detail window closes here, so the reload below is skipped.
    if (titulo.contrato) {
        B_SairClick();
        return;
    }

    // The last title made (or this one) becomes the row shown.
    const QVariant chave = F_GerarParcelasContasPagar->v_new_sequencial != 0
                               ? QVariant(F_GerarParcelasContasPagar->v_new_sequencial)
                               : titulo.sequencial;
    // Whatever is still unsaved in the row is dropped, because another title may take its place.
    // An open title that was in edit has already been stored before the dialog.
    if (Editado())
        t.Cancel();
    t.Close();
    // An empty text from the list leaves the present statement in place. The text is set before
    // the parameters because changing it can rebuild them.
    if (!lista_.sql_titulo_pagar.isEmpty())
        t.SQL().SetText(lista_.sql_titulo_pagar);
    t.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
    t.ParamByName(QStringLiteral("USUARIO"))->SetAsString(korva::RetornaUsuario());
    // This key picks the title. The three status parameters below are all switched on, so that
    // none of them is left to filter it out.
    t.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        t.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
    t.Open();
    t.Edit();
    // The cost query has its own key parameter and does not follow the title, so it is pointed at
    // the new one by hand.
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetValue(chave);
    Q_Custo_Titulo_Pagar.Open();
    PageControl1->setCurrentWidget(ui_->TabSheet1);
    // A disabled control cannot take the focus.
    if (DBDateEdit2->isEnabled())
        DBDateEdit2->setFocus(Qt::OtherFocusReason);
    gerou_parcela = 1;
}

// --- payment history ------------------------------------------------------------------------

Decimal TF_Titulo_Pagar_Detalhe::TotalBaixasSemModalidade()
{
    // The day comes from the server, so the total does not depend on the workstation's clock.
    return korva::titulo_pagar::TotalBaixasSemModalidade(sql_baixa,
                                                         Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                                                         korva::RetornaDataServidor().date());
}

// Lays out the payment history panels for the title's currencies and then fills in their amounts.
// Which panels and rows appear is decided by MontaPaineisHistorico, and this method just applies
// it. Q_Baixa should be open beforehand, because the open amount is taken from its current row.
void TF_Titulo_Pagar_Detalhe::PaineisPorMoeda()
{
    Query& t = Titulo();
    const QVariant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    // The row's currency: a new title, or one whose currency was just changed, is not stored yet.
    const PaineisHistorico paineis =
        MontaPaineisHistorico(LeMoedasDoHistorico(chave, t.FieldByName("CODIGO_INDICE")->Value()));
    ui_->gbNacional->setTitle(paineis.tituloNacional);
    ui_->gbEstrangeira->setTitle(paineis.tituloEstrangeiro);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->gbCotacao, ui_->gbEstrangeira})
        w->setVisible(paineis.mostraEstrangeiro);
    // The national panel is held to 260 pixels while the foreign ones stand beside it;
    // QWIDGETSIZE_MAX lifts the limit, and it can take the full width when it is alone.
    ui_->gbNacional->setMaximumWidth(paineis.mostraEstrangeiro ? 260 : QWIDGETSIZE_MAX);
    ui_->lblLiquidado1->setText(paineis.rotuloLiquidado1);
    ui_->lblLiquidado2->setText(paineis.rotuloLiquidado2);
    // A hidden row takes no room, so "Em Aberto" moves up.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->lblLiquidado1, ui_->valLiquidado1})
        w->setVisible(paineis.mostraLiquidado1);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->lblLiquidado2, ui_->valLiquidado2})
        w->setVisible(paineis.mostraLiquidado2);

    const QString mascara = QStringLiteral(",0.00");
    // FindField is used, and its result tested, because the title's statement can be replaced and
    // may lack one of these fields. A missing field and a null one both give a blank label, not a
    // zero.
    auto valor = [&t, &mascara](const char* campo) {
        const platform::db::Field* f = t.FindField(QLatin1String(campo));
        return f && !f->IsNull() ? korva::FormatFloat(mascara, f->AsDecimal()) : QString();
    };
    ui_->valOriginal->setText(valor("VALOR_TITULO"));
    ui_->valAtualizado->setText(valor("VALOR_ATUALIZADO"));
    ui_->valCambio->setText(valor("VALOR_CAMBIO"));
    ui_->valCotacaoHoje->setText(valor("COTACAO_HOJE"));
    ui_->valTotalEstrangeiro->setText(valor("VALOR_TOTAL"));
    ui_->valAtualizadoEstrangeiro->setText(valor("VALOR_ATUALIZADO_DOLAR"));
    ui_->valLiquidoEstrangeiro->setText(valor("VALOR_LIQUIDO_DOLAR"));
    // Without payments nothing has been taken off yet, so an updated value of 1000.00 is shown as
    // the open amount too.
    ui_->valEmAberto->setText(Q_Baixa.Active() && !Q_Baixa.IsEmpty()
                                  ? korva::FormatFloat(mascara, Q_Baixa.FieldByName("VALOR_ABERTO")->AsDecimal())
                                  : valor("VALOR_ATUALIZADO"));
    const auto moedas = korva::sql::Abre(SQLConfigKorvaHistorico(), {{"sequencial", chave}});
    // When the configuration query returns no row, both currencies go in as null and the summary
    // is still run.
    const auto resumo = korva::sql::Abre(
        SQLResumoHistorico(), {{"sequencial", chave},
                               {"moeda_internacional1", moedas->IsEmpty() ? QVariant() : moedas->FieldByName("MOEDA_INTERNACIONAL1")->Value()},
                               {"moeda_internacional2", moedas->IsEmpty() ? QVariant() : moedas->FieldByName("MOEDA_INTERNACIONAL2")->Value()}});
    if (!resumo->IsEmpty()) {
        ui_->valLiquidadoN->setText(korva::FormatFloat(mascara, resumo->FieldByName("VALOR_LIQUIDADO_N")->AsDecimal()));
        ui_->valLiquidado1->setText(korva::FormatFloat(mascara, resumo->FieldByName("VALOR_LIQUIDADO1_E")->AsDecimal()));
        ui_->valLiquidado2->setText(korva::FormatFloat(mascara, resumo->FieldByName("VALOR_LIQUIDADO2_E")->AsDecimal()));
    }
}

void TF_Titulo_Pagar_Detalhe::b_imprimeClick()
{
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há Dados para Imprimir! "), mtInformation, {mbOK});
        return;
    }
    const Query& t = Titulo();
    TituloDoHistorico titulo;
    titulo.empresa = korva::RetornaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                              QStringLiteral("CODIGO_EMPRESA"), {},
                                              t.FieldByName("CODIGO_EMPRESA")->Value())
                         .toString();
    titulo.numero = t.FieldByName("NUMERO_TITULO")->AsString();
    titulo.fornecedor = t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString();
    titulo.vencimento = t.FieldByName("DATA_VENCIMENTO")->AsDateTime().date();
    titulo.valor = t.FieldByName("VALOR")->AsDecimal();
    titulo.atualizado = t.FieldByName("VALOR_LIQUIDO")->AsDecimal();

    // The report is given Q_Baixa itself, the query behind the screen, and may move through it.
    // The bookmark brings the user back to the row that was current.
    const auto posicao = Q_Baixa.GetBookmark();
    // Declared before the preview, so it is destroyed after it and the report stays valid for as
    // long as the preview exists.
    RelatorioHistoricoPagamento relatorio(Q_Baixa, titulo);
    const std::unique_ptr<TF_Preview> preview(Application::Instance().CreateForm<TF_Preview>());
    preview->Execute(relatorio.Relatorio());
    Q_Baixa.GotoBookmark(posicao);
}

// --- occurrences and attachments ------------------------------------------------------------

// The title is stored first when it is new or an open title being changed,
// so that what hangs on it refers to a stored title; then back to edit.
static void GravaAntesDosComplementos(TF_Titulo_Pagar_Detalhe& d, Query& t, bool soSeNovo)
{
    // A new title is stored in either case, an open one in edit only when soSeNovo is false, and a
    // settled or merely browsed one not at all. Occurrences pass false and attachments true. Both
    // states are read before saving, since the save changes them.
    const bool novo = t.State() == DataSetState::Insert;
    const bool abertoEditado = t.State() == DataSetState::Edit && t.FieldByName("DATA_BAIXA")->IsNull();
    if (!(novo || (!soSeNovo && abertoEditado)))
        return;
    if (d.EmDevolucao())
        d.Gravar(t);
    else
        d.Grava();
    // Only a row that the save left in browse goes back to edit; one still in edit or insert is
    // left as it is.
    if (t.State() == DataSetState::Browse)
        t.Edit();
}

// Runs when a type is picked in the occurrence window, and fills the row's description and first
// complement from that type.
void TF_Titulo_Pagar_Detalhe::OcorrenciaEscolhida()
{
    Query& o = Q_HistoricoOcorrencia;
    const TipoOcorrencia tipo = LeTipoOcorrencia(o.FieldByName("CODIGO_OCORRENCIA")->Value());
    // A code that matches no type is not refused at this point; the row is checked again by the
    // BeforePost hook when it is posted.
    if (tipo.existe && !tipo.permitido) {
        MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: "
                                  "\"%2\".  Por favor, verifique!")
                       .arg(korva::RetornaUsuario().trimmed(), tipo.descricao),
                   mtError, {mbOK});
        platform::Abort();
    }
    if (tipo.existe) {
        const auto complemento = ComplementoInicial(tipo, {Titulo().FieldByName("NUMERO_TITULO")->AsString(),
                                                           Titulo().FieldByName("NUMERO_TITULO_BANCO")->AsString()});
        // Without a proposed complement, the text already in the row stays.
        if (complemento)
            o.FieldByName("COMPLEMENTO")->SetAsString(*complemento);
    }
    o.FieldByName("DESCRICAO")->SetAsString(tipo.descricao);
}

// Checks the right, stores an open title, deletes the occurrence and reads the title again. The
// checks come before the deletion, so a refusal leaves the occurrence in place.
void TF_Titulo_Pagar_Detalhe::ExcluiOcorrencia()
{
    Query& o = Q_HistoricoOcorrencia;
    if (!o.Active() || o.IsEmpty())
        return;
    VerificaDireitoExcluirOcorrencia(o.FieldByName("CODIGO_OCORRENCIA")->Value());
    // An open title being changed is stored first; the list may then be read again.
    const QVariant ocorrencia = o.FieldByName("ID_HISTORICO_OCORRENCIA")->Value();
    GravaAntesDosComplementos(*this, Titulo(), false);
    // Saving may have left the list on another row, so the chosen occurrence is found again by its
    // key. If it is no longer there, nothing is deleted, rather than whichever row happens to be
    // current.
    if (o.FieldByName("ID_HISTORICO_OCORRENCIA")->Value() != ocorrencia
        && !o.Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), ocorrencia))
        return;
    // This early check carries just the logistics id, and so stops before the user is asked to
    // confirm. The BeforeDelete hook checks again with all three keys.
    if (o.FieldByName("ID_OCORRENCIA_LOGISTICA")->AsLargeInt() > 0)
        VerificaExclusaoOcorrencia({{}, {}, o.FieldByName("ID_OCORRENCIA_LOGISTICA")->Value()});
    if (lista_.utiliza_devolucao == 1) {
        // The deletion stays in the cached updates here, as nothing applies them in this branch.
        o.Delete();
    } else {
        if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
            return;
        try {
            platform::db::Transaction transacao(Data_Base());
            o.Delete();
            o.ApplyUpdates();
            transacao.Commit();
            // The cache is cleared only after the database has committed. Until then a failure
            // reaches CancelUpdates, which brings the deleted row back to the grid.
            o.CommitUpdates();
        } catch (...) {
            o.CancelUpdates();
            throw;
        }
    }
    // What the occurrence had changed of the title is read back.
    RecarregaTitulo();
    if (!Editado())
        Titulo().Edit();
}

// The order matters: the title is stored so that the occurrence has something to refer to, the
// window adds its row, and only then is the title read again and put back in edit. Editing before
// the reload would leave the user on values the occurrence may have replaced.
void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick()
{
    Query& t = Titulo();
    GravaAntesDosComplementos(*this, t, false);
    if (!F_Titulo_Pagar_Detalhe_Ocorrencia) {
        F_Titulo_Pagar_Detalhe_Ocorrencia = CreateForm<TF_Titulo_Pagar_Detalhe_Ocorrencia>(this);
        // Linked once, when the window is made. The callback holds this detail window, which owns
        // the form.
        F_Titulo_Pagar_Detalhe_Ocorrencia->Vincula(DS_Ocorrencia, [this] { OcorrenciaEscolhida(); });
    }
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    // An occurrence may have changed the title.
    RecarregaTitulo();
    if (!Editado())
        t.Edit();
    korva::ReabreQuery(Q_HistoricoOcorrencia);
}

// Makes the attachment window at its first use and keeps it. Its callback leads to GravaAnexo, so
// the window itself does not need to know how a file is stored.
static TF_Titulo_Pagar_Detalhe_Anexos& JanelaAnexos(TF_Titulo_Pagar_Detalhe& d)
{
    if (!d.F_Titulo_Pagar_Detalhe_Anexos) {
        d.F_Titulo_Pagar_Detalhe_Anexos = CreateForm<TF_Titulo_Pagar_Detalhe_Anexos>(&d);
        d.F_Titulo_Pagar_Detalhe_Anexos->Vincula(d.DS_Anexos, [&d](const QString& arquivo) { d.GravaAnexo(arquivo); });
    }
    return *d.F_Titulo_Pagar_Detalhe_Anexos;
}

void TF_Titulo_Pagar_Detalhe::b_add_anexoClick()
{
    Query& t = Titulo();
    // Adding needs the title in edit; a title that is only being browsed is left untouched.
    if (!ui_->b_add_anexo->isEnabled() || !Editado())
        return;
    // With true, just a new title is stored: the attachment needs a title to refer to, while other
    // pending changes wait for the user's own save.
    GravaAntesDosComplementos(*this, t, true);
    if (EmDevolucao()) {
        Q_TituloPagarAnexos.Insert();
        JanelaAnexos(*this).ShowModal();
    } else {
        JanelaAnexos(*this).NovoRegistro(Q_TituloPagarAnexos);
    }
    // When the invoice is closed, the title is not put back in edit.
    if (!v_nota_entrada_fechado && !Editado())
        t.Edit();
    korva::ReabreQuery(Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::b_mod_anexoClick()
{
    if (!ui_->b_mod_anexo->isEnabled() || !Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty())
        return;
    // The title's other pending changes are not saved for the sake of an attachment; only a title
    // still in insert is.
    GravaAntesDosComplementos(*this, Titulo(), true);
    if (EmDevolucao()) {
        Q_TituloPagarAnexos.Edit();
        JanelaAnexos(*this).ShowModal();
    } else {
        JanelaAnexos(*this).AlteraRegistro(Q_TituloPagarAnexos);
    }
}

void TF_Titulo_Pagar_Detalhe::b_del_anexoClick()
{
    if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty())
        return;
    if (EmDevolucao())
        Q_TituloPagarAnexos.Delete();
    else
        JanelaAnexos(*this).ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    // Opening the list again also runs its AfterOpen hook, which disables Modify and Delete once
    // the last attachment has gone.
    korva::ReabreQuery(Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::btnAnexosNotaClick()
{
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty())
        return;
    const std::unique_ptr<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> janela(
        CreateForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>());
    // Abre has already warned the user when the invoice has no files, so a false result needs no
    // further message.
    if (janela->Abre(Q_NotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))
        janela->ShowModal();
}

void TF_Titulo_Pagar_Detalhe::btnVencimentosClick()
{
    // A key below 1 is treated as having no invoice, and no window is opened.
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger() < 1)
        return;
    const std::unique_ptr<TF_Titulo_Pagar_Vencimentos_Notas_Entrada> janela(
        CreateForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>());
    // The invoice's key has to be in place before the window is shown, as it is the one thing
    // handed over.
    janela->pb_Sequencial_Nota_Entrada = Q_NotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger();
    janela->ShowModal();
}

// The end of the attachment window's save: its Grava runs the callback set in JanelaAnexos, which
// comes here with the picked path, empty when no file was picked this time.
void TF_Titulo_Pagar_Detalhe::GravaAnexo(const QString& arquivoAnexado)
{
    GravaAnexoTitulo(Q_TituloPagarAnexos, arquivoAnexado);
}

// The way of opening the file is left to the caller: the grid's link passes the shell, and another
// caller can pass its own function. The result is an empty path when there is no current
// attachment.
QString TF_Titulo_Pagar_Detalhe::AbreAnexo(const std::function<bool(const QString&)>& abre)
{
    if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty())
        return {};
    return AbreAnexoTitulo(Q_TituloPagarAnexos.FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value(), abre);
}
