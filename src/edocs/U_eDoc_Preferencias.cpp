// Whether the manager prints the user's documents, and on which printer:
// one row per employee entity, edited while the window is open and saved
// when it closes.
#include "src/edocs/U_eDoc.h"

#include "platform/db/Transaction.h"
#include "src/edocs/SQLeDoc.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QCheckBox>
#include <QComboBox>

using namespace korva::edoc;

void TF_eDoc::carregarPreferenciasUsuario()
{
    ComboBoxImpressoras->clear();
    vIdEntidadePreferencias = korva::sql::Valor(SQLEntidadeFuncionario());
    Q_UsuarioPreferencias.Close();
    Q_UsuarioPreferencias.ParamByName("ID_ENTIDADE")->SetValue(vIdEntidadePreferencias);
    Q_UsuarioPreferencias.Open();
    Preferencia = {};
    if (!Q_UsuarioPreferencias.IsEmpty()) {
        Preferencia.existe = true;
        Preferencia.id = Q_UsuarioPreferencias.FieldByName("ID_USUARIO_PREFERENCIAS")->Value();
        Preferencia.utiliza_impressao_edoc = Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC")->AsInteger();
        Preferencia.impressora = Q_UsuarioPreferencias.FieldByName("IMPRESSORA")->AsString();
    }
    const bool utiliza = Preferencia.existe && Preferencia.utiliza_impressao_edoc != 0;
    const QSignalBlocker bloqueio(CheckUtilizaImpressaoEdoc);
    CheckUtilizaImpressaoEdoc->setChecked(utiliza);
    if (utiliza)
        CheckUtilizaImpressaoEdocClick();
    else
        ComboBoxImpressoras->setVisible(false);
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick()
{
    if (CheckUtilizaImpressaoEdoc->isChecked()) {
        ComboBoxImpressoras->setVisible(true);
        Preferencia.utiliza_impressao_edoc = 1;
        const QString lista = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                  ? Q_Parametros.FieldByName("IMPRESSORAS_EDOC")->AsString()
                                  : QString();
        carregarImpressoras(lista, Preferencia.impressora);
    } else {
        ComboBoxImpressoras->clear();
        ComboBoxImpressoras->setVisible(false);
        Preferencia.utiliza_impressao_edoc = 0;
    }
}

void TF_eDoc::carregarImpressoras(const QString& Lista, const QString& Atual)
{
    const ListaImpressoras impressoras = Impressoras(Lista, Atual);
    ComboBoxImpressoras->clear();
    ComboBoxImpressoras->addItems(impressoras.nomes);
    ComboBoxImpressoras->setCurrentIndex(impressoras.nomes.isEmpty() ? -1 : impressoras.escolhida);
}

void TF_eDoc::ComboBoxImpressorasCloseUp() { Preferencia.impressora = ComboBoxImpressoras->currentText(); }

void TF_eDoc::gravarPreferenciasUsuario()
{
    if (!Q_UsuarioPreferencias.Active())
        return;
    if (CheckUtilizaImpressaoEdoc->isChecked()) {
        Preferencia.utiliza_impressao_edoc = 1;
        if (!ComboBoxImpressoras->currentText().isEmpty())
            Preferencia.impressora = ComboBoxImpressoras->currentText();
    } else {
        Preferencia.utiliza_impressao_edoc = 0;
        Preferencia.impressora.clear();
    }
    platform::db::Transaction transacao(Data_Base());
    // Another window of the same user may have made the row since this one
    // opened: the window closed last decides, as an update would.
    if (!Preferencia.existe) {
        korva::sql::Executa(QStringLiteral(R"SQL(INSERT INTO KORVA.USUARIO_PREFERENCIAS
       (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)
VALUES (NEXTVAL('KORVA.SQ_USUARIO_PREFERENCIAS'), :UTILIZA, :IMPRESSORA, :ID_ENTIDADE)
    ON CONFLICT (ID_ENTIDADE) DO UPDATE
   SET UTILIZA_IMPRESSAO_EDOC = EXCLUDED.UTILIZA_IMPRESSAO_EDOC, IMPRESSORA = EXCLUDED.IMPRESSORA)SQL"),
                            {{"UTILIZA", Preferencia.utiliza_impressao_edoc},
                             {"IMPRESSORA", Preferencia.impressora},
                             {"ID_ENTIDADE", vIdEntidadePreferencias}});
    } else {
        korva::sql::Executa(QStringLiteral(R"SQL(UPDATE KORVA.USUARIO_PREFERENCIAS
   SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA, IMPRESSORA = :IMPRESSORA, ID_ENTIDADE = :ID_ENTIDADE
 WHERE ID_USUARIO_PREFERENCIAS = :ID)SQL"),
                            {{"UTILIZA", Preferencia.utiliza_impressao_edoc},
                             {"IMPRESSORA", Preferencia.impressora},
                             {"ID_ENTIDADE", vIdEntidadePreferencias},
                             {"ID", Preferencia.id}});
    }
    transacao.Commit();
}
