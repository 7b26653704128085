/*
 * Shows, read-only, the messages stored for the title that is current in the receivables list. The
 * constructor builds the grid and the query; FormShow takes the key from the list window through
 * its global pointer and opens the query again, so each showing follows the title then selected.
 */
#include "src/receivables/U_Titulo_Receber_Inconsistencias.h"

#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

#include <QHeaderView>
#include <QToolButton>

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(QObject* owner) : TCF_DetailGrid7(owner)
{
    SetName(QStringLiteral("F_Titulo_Receber_Inconsistencias"));
    SetCaption(QStringLiteral("Detalhes Inconsistência"));
    // Nothing is added or changed here, so the buttons for it are hidden.
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);
    OrdenaToolBar({ToolBar1->findChild<QWidget*>(QStringLiteral("ToolButton0")), B_Novo, B_Grava,
                   ToolBar1->findChild<QWidget*>(QStringLiteral("ToolButton1")), B_Sair});

    Q_Inconsistencias.SetDatabase(&Data_Base());
    Q_Inconsistencias.Name = QStringLiteral("Q_Inconsistencias");
    Q_Inconsistencias.SQL().SetText(QStringLiteral(R"SQL(SELECT id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem
  FROM korva_fin.titulo_receb_inconsistencia
 WHERE sequencial_titulo_receber = :sequencial_titulo_receber
 ORDER BY id_titulo_receb_inconsistencia)SQL"));

    grd_Inconsistencias = new platform::ui::DBGrid(this);
    grd_Inconsistencias->setObjectName(QStringLiteral("grd_Inconsistencias"));
    grd_Inconsistencias->SetDataSource(&DS_Inconsistencias);
    grd_Inconsistencias->SetOptions(platform::ui::DBGrid::RowSelect);
    grd_Inconsistencias->SetReadOnly(true);
    grd_Inconsistencias->setAlternatingRowColors(true);
    grd_Inconsistencias->setWordWrap(true);
    // The two keys are present as columns but not shown; the clerk sees only the message.
    for (const char* oculto : {"ID_TITULO_RECEB_INCONSISTENCIA", "SEQUENCIAL_TITULO_RECEBER"}) {
        platform::ui::GridColumn* c = grd_Inconsistencias->Columns().Add();
        c->SetFieldName(QLatin1String(oculto));
        c->SetVisible(false);
    }
    platform::ui::GridColumn* mensagem = grd_Inconsistencias->Columns().Add();
    mensagem->SetFieldName(QStringLiteral("MENSAGEM"));
    mensagem->Title().SetCaption(QStringLiteral("Inconsistência"));
    mensagem->SetReadOnly(true);
    grd_Inconsistencias->horizontalHeader()->setStretchLastSection(true);
    // Together with word wrap this lets a row grow until a long message can be read in full.
    grd_Inconsistencias->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Layout()->addWidget(grd_Inconsistencias, 1);
    resize(640, 320);
}

void TF_Titulo_Receber_Inconsistencias::FormShow()
{
    TCF_DetailGrid7::FormShow();
    // The window may be shown again for another title; the query has to be closed for the new key
    // to take effect.
    Q_Inconsistencias.Close();
    // With no list window, a closed list or an empty one, the key stays 0 and the query looks for
    // messages of title 0.
    qint64 chave = 0;
    if (F_Titulo_Receber_Novo && F_Titulo_Receber_Novo->Q_Titulo_Receber.Active() &&
        !F_Titulo_Receber_Novo->Q_Titulo_Receber.IsEmpty())
        chave = F_Titulo_Receber_Novo->Q_Titulo_Receber.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
    Q_Inconsistencias.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsInteger(chave);
    Q_Inconsistencias.Open();
}
