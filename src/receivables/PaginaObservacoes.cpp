/*
 * Keeps a title's invoice lines in a cached query that is edited through a grid. Abre loads the
 * lines; the add and modify buttons put the query in insert or edit state, and posted lines wait
 * in the cache. The title's save calls Aplica inside its transaction to send them, then Confirma
 * after the commit to clear the cache. Deletion goes its own way and reaches the database at once,
 * in a transaction opened here unless the caller already runs one.
 */
#include "src/receivables/PaginaObservacoes.h"

#include "platform/db/Transaction.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/receivables/RegrasPaginasTitulo.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSetState;
using platform::ui::DBGrid;

// `titulo` and `semCommit` must hold a callable, since they are called without a check and an
// empty std::function throws. `gravaTituloNovo` alone may be empty.
PaginaObservacoes::PaginaObservacoes(QWidget& pagina, std::function<QVariant()> titulo, std::function<bool()> semCommit,
                                     std::function<void()> gravaTituloNovo)
    : titulo_(std::move(titulo)), semCommit_(std::move(semCommit)), gravaTituloNovo_(std::move(gravaTituloNovo))
{
    Q_Observacao.SetDatabase(&Data_Base());
    Q_Observacao.Name = QStringLiteral("Q_Observacao");
    Q_Observacao.SQL().SetText(QStringLiteral(R"SQL(SELECT id_titulo_receber_observacao, sequencial_titulo_receber,
       observacao1, observacao2, observacao3, observacao4
  FROM korva_fin.titulo_receber_observacao
 WHERE sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY id_titulo_receber_observacao)SQL"));
    Upd_Observacao.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO korva_fin.titulo_receber_observacao
       (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4)
VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :OBSERVACAO1, :OBSERVACAO2, :OBSERVACAO3,
        :OBSERVACAO4))SQL"));
    // The OLD_ parameter carries the key as it was read, so the row is found by its stored key
    // rather than by the edited value.
    Upd_Observacao.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber_observacao
   SET sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER, observacao1 = :OBSERVACAO1,
       observacao2 = :OBSERVACAO2, observacao3 = :OBSERVACAO3, observacao4 = :OBSERVACAO4
 WHERE id_titulo_receber_observacao = :OLD_ID_TITULO_RECEBER_OBSERVACAO)SQL"));
    Upd_Observacao.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM korva_fin.titulo_receber_observacao WHERE id_titulo_receber_observacao = "
        ":OLD_ID_TITULO_RECEBER_OBSERVACAO"));
    Q_Observacao.UpdateObject = &Upd_Observacao;
    // With the cache on, Post changes just the lines in memory; the three statements above run
    // when ApplyUpdates is called.
    Q_Observacao.SetCachedUpdates(true);
    // Fills both keys as soon as a line is appended. The title's key is asked for at that moment
    // and not when the page is built, so the title must have its key before Append.
    Q_Observacao.OnNewRecord = [this](platform::db::DataSet& l) {
        l.FieldByName("ID_TITULO_RECEBER_OBSERVACAO")
            ->SetAsInteger(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_RECEBER_OBSERVACAO")));
        l.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsInteger(titulo_().toLongLong());
    };
    // A line without its day or value is not kept.
    Q_Observacao.AfterPost = [](platform::db::DataSet& l) {
        // Just the day and the value are tested; invoice number and series may stay blank. A line
        // with day 10 and no value is deleted right after its Post, and so is an existing line
        // whose value was blanked.
        const auto valor = [&l](const char* campo) {
            const platform::db::Field* f = l.FieldByName(campo);
            return f->IsNull() ? QVariant() : f->Value();
        };
        if (korva::titulo_receber::LinhaObservacaoIncompleta(valor("OBSERVACAO1"), valor("OBSERVACAO4")))
            l.Delete();
    };
    DS_Observacao.SetDataSet(&Q_Observacao);

    auto* layout = new QVBoxLayout(&pagina);
    auto* barra = new QHBoxLayout;
    const auto botao = [&pagina, barra](const char* nome, const char* texto) {
        auto* b = new QToolButton(&pagina);
        b->setObjectName(QLatin1String(nome));
        b->setText(QString::fromUtf8(texto));
        barra->addWidget(b);
        return b;
    };
    b_add_pagar = botao("b_add_pagar", "Adiciona");
    b_modifica_pagar = botao("b_modifica_pagar", "Modifica");
    b_exclui_pagar = botao("b_exclui_pagar", "Exclui");
    barra->addStretch();
    layout->addLayout(barra);
    grObservacao = new DBGrid(&pagina);
    grObservacao->setObjectName(QStringLiteral("grObservacao"));
    grObservacao->SetDataSource(&DS_Observacao);
    for (const auto& [campo, titulo] : {std::pair{"OBSERVACAO1", "Dia"}, std::pair{"OBSERVACAO2", "Nota Nº"},
                                        std::pair{"OBSERVACAO3", "Série"}, std::pair{"OBSERVACAO4", "Valor"}}) {
        platform::ui::GridColumn* coluna = grObservacao->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    // A column title click sorts the lines by that column.
    grObservacao->OnTitleClick = [this](platform::ui::GridColumn& coluna) { OrdenaPorColuna(grObservacao, coluna); };
    layout->addWidget(grObservacao);
    platform::ui::On(b_add_pagar, &QToolButton::clicked, [this] { b_add_pagar_Click(); });
    platform::ui::On(b_modifica_pagar, &QToolButton::clicked, [this] { b_modifica_pagar_Click(); });
    platform::ui::On(b_exclui_pagar, &QToolButton::clicked, [this] { b_exclui_pagar_Click(); });
}

void PaginaObservacoes::Abre()
{
    Q_Observacao.Close();
    Q_Observacao.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsInteger(titulo_().toLongLong());
    Q_Observacao.Open();
    Q_Observacao.FieldByName("OBSERVACAO4")->DisplayFormat = QStringLiteral("##,###,##0.00");
}

void PaginaObservacoes::b_add_pagar_Click()
{
    // Has to run before Append, whose OnNewRecord copies the title's key into the new line.
    if (gravaTituloNovo_)
        gravaTituloNovo_();
    Q_Observacao.Append();
    grObservacao->setFocus();
}

void PaginaObservacoes::b_modifica_pagar_Click()
{
    if (Q_Observacao.IsEmpty())
        return;
    Q_Observacao.Edit();
    grObservacao->setFocus();
}

void PaginaObservacoes::b_exclui_pagar_Click()
{
    if (Q_Observacao.IsEmpty())
        return;
    // The caller's transaction is open here, so the deletion is sent without a commit. The cache
    // isn't confirmed either, as the caller may still roll back; that is left to Confirma.
    if (semCommit_()) {
        Q_Observacao.Delete();
        Q_Observacao.ApplyUpdates();
        return;
    }
    // ApplyUpdates sends the whole cache, so other posted lines go out in this transaction too.
    // CommitUpdates comes last: if a step before it throws, the cache still holds the changes the
    // database didn't keep.
    platform::db::Transaction transacao(Data_Base());
    Q_Observacao.Delete();
    Q_Observacao.ApplyUpdates();
    transacao.Commit();
    Q_Observacao.CommitUpdates();
}

void PaginaObservacoes::Aplica()
{
    // A page whose query was never opened has nothing to send, and the title's save goes on.
    if (!Q_Observacao.Active())
        return;
    // ApplyUpdates covers posted lines, so one still being typed is posted first. That Post also
    // fires AfterPost, which drops an incomplete line before anything is sent.
    if (Q_Observacao.State() == DataSetState::Edit || Q_Observacao.State() == DataSetState::Insert)
        Q_Observacao.Post();
    Q_Observacao.ApplyUpdates();
}

void PaginaObservacoes::Confirma()
{
    // Kept apart from Aplica so that a save that fails after sending the lines leaves them pending
    // in the cache.
    if (Q_Observacao.Active())
        Q_Observacao.CommitUpdates();
}
