/*
 * Fills a page with a grid of comments and three buttons, backed by a query whose insert, update
 * and delete statements are written out by hand. The title's key and company come from two
 * callbacks run at the moment of use, so the same object serves whichever title is on show. The
 * button handlers check the current row where one is needed, hand the query to the follow-up
 * dialog and then call Abre to read the list again. Grid and dialog work on the same data source.
 */
#include "src/receivables/PaginaComentarios.h"

#include "platform/core/Clock.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/SQLPaginasTitulo.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::DBGrid;
using platform::ui::GridColumn;

namespace {

// The button belongs to `pai`, which deletes it. `texto` and `dica` are read as UTF-8 because the
// tooltips carry accents; a null `dica` leaves the button without a tooltip.
QToolButton* Botao(QWidget& pai, const char* nome, const char* texto, const char* dica = nullptr)
{
    auto* b = new QToolButton(&pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QString::fromUtf8(texto));
    if (dica)
        b->setToolTip(QString::fromUtf8(dica));
    return b;
}

}  // namespace

PaginaComentarios::PaginaComentarios(QWidget& pagina, std::function<QVariant()> titulo, std::function<QVariant()> empresa)
    : titulo_(std::move(titulo)),
      empresa_(std::move(empresa))
{
    Q_Comentario.SetDatabase(&Data_Base());
    Q_Comentario.Name = QStringLiteral("Q_Comentario");
    // COMENTARIO_GRADE: the grid shows the start only; the dialog edits the whole text.
    Q_Comentario.SQL().SetText(QStringLiteral(R"SQL(SELECT c.id_comentario_titulo_receber, c.sequencial_titulo_receber,
       c.comentario, substr(c.comentario, 1, 200) AS comentario_grade, c.data_ocorrencia, c.data_prox_ocorrencia,
       c.usuario, c.id_ocorrencia_titulo_receber, c.sequencial_cheque_pre
  FROM korva_fin.comentario_titulo_receber c
 WHERE c.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY c.data_ocorrencia DESC, c.id_comentario_titulo_receber DESC)SQL"));
    // COMENTARIO_GRADE is computed by the select and appears in none of the three statements, so
    // what gets stored is COMENTARIO, the whole text.
    Upd_Comentario.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO korva_fin.comentario_titulo_receber
       (id_comentario_titulo_receber, sequencial_titulo_receber, comentario, data_ocorrencia, data_prox_ocorrencia,
        usuario, id_ocorrencia_titulo_receber, sequencial_cheque_pre)
VALUES (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :COMENTARIO, :DATA_OCORRENCIA,
        :DATA_PROX_OCORRENCIA, :USUARIO, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE))SQL"));
    // The row is found by the OLD_ value of its key, so the SET list can write the key column too
    // without losing the row.
    Upd_Comentario.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE korva_fin.comentario_titulo_receber
   SET id_comentario_titulo_receber = :ID_COMENTARIO_TITULO_RECEBER,
       sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER, comentario = :COMENTARIO,
       data_ocorrencia = :DATA_OCORRENCIA, data_prox_ocorrencia = :DATA_PROX_OCORRENCIA, usuario = :USUARIO,
       id_ocorrencia_titulo_receber = :ID_OCORRENCIA_TITULO_RECEBER, sequencial_cheque_pre = :SEQUENCIAL_CHEQUE_PRE
 WHERE id_comentario_titulo_receber = :OLD_ID_COMENTARIO_TITULO_RECEBER)SQL"));
    Upd_Comentario.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM korva_fin.comentario_titulo_receber WHERE id_comentario_titulo_receber = "
        ":OLD_ID_COMENTARIO_TITULO_RECEBER"));
    Q_Comentario.UpdateObject = &Upd_Comentario;
    Q_Comentario.SetCachedUpdates(true);
    // A new row gets its key, time, user and title here. `titulo_` runs when the row is added, not
    // when the page is built, so the comment goes to the title shown at that moment.
    Q_Comentario.OnNewRecord = [this](platform::db::DataSet& c) {
        c.FieldByName("ID_COMENTARIO_TITULO_RECEBER")
            ->SetAsInteger(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
        c.FieldByName("DATA_OCORRENCIA")->SetAsDateTime(platform::Clock::Now());
        c.FieldByName("USUARIO")->SetAsString(korva::RetornaUsuario());
        c.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsInteger(titulo_().toLongLong());
    };
    DS_Comentario.SetDataSet(&Q_Comentario);

    auto* layout = new QVBoxLayout(&pagina);
    auto* barra = new QHBoxLayout;
    b_add_adiciona = Botao(pagina, "b_add_adiciona", "Adiciona");
    b_Mod_Comentario = Botao(pagina, "b_Mod_Comentario", "Modifica",
                             "O comentário só poderá ser alterado pelo mesmo usuário que criou.");
    b_Del_comentario = Botao(pagina, "b_Del_comentario", "Exclui",
                             "A exclusão só será possível caso os paramêtros de venda estejam configurados.");
    for (QToolButton* b : {b_add_adiciona, b_Mod_Comentario, b_Del_comentario})
        barra->addWidget(b);
    barra->addStretch();
    layout->addLayout(barra);
    grComentario = new DBGrid(&pagina);
    grComentario->setObjectName(QStringLiteral("grComentario"));
    grComentario->SetDataSource(&DS_Comentario);
    grComentario->SetReadOnly(true);
    grComentario->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    // `titulo` is the caption here and hides the constructor parameter of that name, which was
    // already moved into `titulo_` and must not be used any more.
    for (const auto& [campo, titulo] : {std::pair{"DATA_OCORRENCIA", "Data"}, std::pair{"COMENTARIO_GRADE", "Comentário"},
                                        std::pair{"DATA_PROX_OCORRENCIA", "Próx. Acompanhamento"},
                                        std::pair{"USUARIO", "Usuário"}}) {
        GridColumn* coluna = grComentario->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    layout->addWidget(grComentario);

    platform::ui::On(b_add_adiciona, &QToolButton::clicked, [this] { b_add_adiciona_Click(); });
    platform::ui::On(b_Mod_Comentario, &QToolButton::clicked, [this] { b_Mod_Comentario_Click(); });
    platform::ui::On(b_Del_comentario, &QToolButton::clicked, [this] { b_Del_comentario_Click(); });
    platform::ui::On(grComentario, &DBGrid::doubleClicked, [this] { b_Mod_Comentario_Click(); });
}

// Defined here and not in the header, where the dialog class is only declared: the unique_ptr
// needs the complete type to delete it.
PaginaComentarios::~PaginaComentarios() = default;

void PaginaComentarios::NovoDialogo(QObject* dono)
{
    // Nothing of an earlier title's follow-up outlives its opening.
    F_Acompanhamento_Titulo_Receber.reset();
    // The old dialog is already gone at this point, so two of them never share DS_Comentario.
    F_Acompanhamento_Titulo_Receber.reset(platform::ui::CreateForm<TF_Acompanhamento_Titulo_Receber>(dono));
    F_Acompanhamento_Titulo_Receber->Vincula(DS_Comentario);
}

// Covers a click that comes before any NovoDialogo call: the dialog is then created without an
// owner and is held by the unique_ptr alone.
TF_Acompanhamento_Titulo_Receber& PaginaComentarios::Dialogo()
{
    if (!F_Acompanhamento_Titulo_Receber)
        NovoDialogo(nullptr);
    return *F_Acompanhamento_Titulo_Receber;
}

void PaginaComentarios::Abre()
{
    // Closed first so that the open below runs the select again with the new key. An empty key
    // converts to 0 through toLongLong, so the parameter is bound to 0 and not to NULL.
    Q_Comentario.Close();
    Q_Comentario.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsInteger(titulo_().toLongLong());
    Q_Comentario.Open();
}

void PaginaComentarios::b_add_adiciona_Click()
{
    Dialogo().NovoRegistro(Q_Comentario);
    // Runs whatever the dialog's outcome, unless it throws, and brings the new comment into its
    // place by date.
    Abre();
}

void PaginaComentarios::b_Mod_Comentario_Click()
{
    if (Q_Comentario.IsEmpty())
        return;
    // The rule receives the author and nothing else; the other members keep their defaults. A
    // false answer ends the click before the dialog is touched.
    korva::titulo_receber::Comentario c;
    c.usuario = Q_Comentario.FieldByName("USUARIO")->AsString();
    if (!korva::titulo_receber::ConfereAlteracaoComentario(c))
        return;
    Dialogo().AlteraRegistro(Q_Comentario);
    Abre();
}

void PaginaComentarios::b_Del_comentario_Click()
{
    if (Q_Comentario.IsEmpty())
        return;
    korva::titulo_receber::Comentario c;
    c.usuario = Q_Comentario.FieldByName("USUARIO")->AsString();
    // Unlike a change, a deletion is also judged by the title's company, asked for at this moment
    // through the callback.
    if (!korva::titulo_receber::ConfereExclusaoComentario(c, empresa_()))
        return;
    Dialogo().ExcluiRegistro(Q_Comentario, true, 0);
    Abre();
}
