#pragma once

#include <QString>
#include <QStringList>

// The records the window's families pass around: a document being sent and
// the manager's answer about it.
namespace korva::edoc {

enum class TTipoConexao { tcBDE, tcDBE };
enum class TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };
enum class TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

struct TNFe {
    int id_nota = 0;
    QStringList NFe;  // TX2 lines
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
};

struct TNFCe {
    double id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso, situacao, descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

struct TCTe {
    int id_cte = 0;
    QStringList CTe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
};

struct TMDFe {
    int id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao, retorno_completo;
};

// The result of every interaction with the manager.
struct TRetornoManager {
    double id_documento = 0;
    QString protocolo, chaveAcesso, digitoChaveAcesso, formaEmissao, modeloDocumento, codigoRetorno,
        descricaoRetorno, situacao, descricaoSituacao, eMailEnviado, destinatariosEmail, descricaoFormaEmissao,
        dataCancelamento, dataAutorizacao, numero_documento, serie_documento, protocoloCancelamento, xmlDestinatario,
        dataEncerramento, protocoloEncerramento, retorno_completo;
    bool EPEC = false;
};

// What a status reply of the manager gives: the environment, the texts of
// the contingency and SEFAZ services, and the current mode's number.
struct TStatusNFCe {
    QString Ambiente, SitScan, SitSefaz;
    int Modo = 0;
};

}  // namespace korva::edoc
