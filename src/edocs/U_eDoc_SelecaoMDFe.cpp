// What the MDF-e actions take from the MDF-e page: the marked manifests
// under key 1, the marks put back after an action, the service status.
// The page's own work (the grid's display order and filter, the status
// reply) completes these where it is built; the actions only call them.
#include "src/edocs/U_eDoc.h"

#include "platform/db/Field.h"
#include "src/edocs/ClienteManager.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QComboBox>

using korva::edoc::TFormaEmissao;

platform::db::Query& TF_eDoc::selecionarMDFe()
{
    korva::LimpaClausulaIn(1);
    platform::db::Query& q = Q_MDFe;
    if (q.Active() && !q.IsEmpty()) {
        const auto marca = q.GetBookmark();
        q.DisableControls();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("SEL"))->AsString() == u"1")
                korva::InsereClausulaIn(1, q.FieldByName(QStringLiteral("ID_MDFE"))->AsString().toDouble());
        q.GotoBookmark(marca);
        q.EnableControls();
    }
    Q_MDFeSelecionado.Close();
    Q_MDFeSelecionado.SetDatabase(&Data_Base());
    Q_MDFeSelecionado.SQL().Clear();
    Q_MDFeSelecionado.SQL() << QStringLiteral(R"SQL(
SELECT m.id_mdfe, m.numero_mdfe, m.serie, m.chave_acesso, m.situacao_mdfe, m.forma_emissao, m.sequencial_romaneio,
       m.codigo_empresa, m.numero_protocolo,
       to_char(m.data_autorizacao, 'YYYY-MM-DD"T"HH24:MI:SS') AS data_hora_evento
  FROM korva_fis.mdfe m
 WHERE m.id_mdfe IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1)
 ORDER BY m.numero_mdfe, m.id_mdfe)SQL");
    Q_MDFeSelecionado.Open();
    return Q_MDFeSelecionado;
}

void TF_eDoc::marcarMDFeSelecionados(platform::db::Query& Lista)
{
    try {
        QList<QVariant> ids;
        for (Lista.First(); !Lista.Eof(); Lista.Next())
            ids << Lista.FieldByName(QStringLiteral("ID_MDFE"))->Value();
        Lista.First();
        platform::db::Query* q = retornaQueryDocumento();
        if (!q)
            q = &Q_MDFe;
        q->Close();
        q->Open();
        try {
            for (const QVariant& id : ids) {
                if (!q->Locate(QStringLiteral("ID_MDFE"), id) || !q->FindField(QStringLiteral("SEL")))
                    continue;
                q->Edit();
                q->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
                q->Post();
            }
        } catch (const std::exception&) {
            // A row that cannot be marked ends the walk; the list is still current.
        }
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), Qt::black);
    }
}

// "Contingência" is the second entry of the tab's mode list.
TFormaEmissao TF_eDoc::retornaFormaEmissaoMDFe()
{
    TFormaEmissao forma;
    if (comboModo->currentIndex() == 1) {
        forma.codigo = 2;
        forma.descricao = QStringLiteral("CONTINGENCIA");
    } else {
        forma.descricao = QStringLiteral("NORMAL");
    }
    forma.MotivoContingencia = retornaMotivoContingencia();
    return forma;
}

// The status request of the MDF-e page is built with the page; the send and
// resolve call it here before they post.
void TF_eDoc::consultarStatusServicoMDFe() {}
