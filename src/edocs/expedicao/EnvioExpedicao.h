#pragma once

#include "src/edocs/expedicao/RenderizacaoExpedicao.h"

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

// The expedition files of a selection: per invoice whose customer is set up
// for it, the file built in a private temporary folder and mailed to the
// customer's invoicing addresses as notifications with the file attached.
// Runs on the shared connection; every failure is a log line.
namespace korva::edoc::expedicao {

// The database's masks, each text asked once per run.
class FormatadorBancoMemorizado : public FormatadorMascaras {
public:
    QString Numero(const QString& mascara, double valor) override;
    QString Data(const QString& valor, const QString& mascara) override;

private:
    QHash<QString, QString> numeros_, datas_;
};

struct NotaExpedicao {
    double idEntidadeDestinatario = 0;
    double idNotaFiscal = 0;
    double codigoEmpresa = 0;
    QString numeroDocumento;
};

class EnvioArquivosExpedicao {
public:
    // A line of the log, red or black.
    using Log = std::function<void(const QString& texto, bool vermelho)>;
    // The order number "<NUMERO_PEDIDO>" of the mail text stands for: that of
    // the invoice being mailed.
    using NumeroPedido = std::function<QString(qint64 idNotaFiscal)>;

    EnvioArquivosExpedicao(Log log, FormatadorMascaras& formatador, NumeroPedido numeroPedido);

    void Envia(const std::vector<NotaExpedicao>& notas);

    // 1 once the last invoice's data were found, back to 0 when it failed.
    int controlaExibicaoMSGExpedicao = 0;
    // The mail text was found for the last mail.
    bool existeAutoTexto = false;

private:
    void EnviaArquivo(const NotaExpedicao& nota, double idLayout, const QString& formato);
    void GeraNotificacao(const QString& caminho, const QString& email, const NotaExpedicao& nota);

    Log log_;
    FormatadorMascaras& formatador_;
    NumeroPedido numeroPedido_;
};

}  // namespace korva::edoc::expedicao
