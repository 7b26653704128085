#pragma once

#include "src/integrations/api/ServicoArmazenamentoXml.h"

#include <QString>

#include <memory>

// Client of the outside XML storage service (SOAP interface IXRD, RPC
// encoded, namespace "urn:U_XRD-IXRD"): which NF-e documents addressed to
// the company it holds and in which situation. The other subsystems reach
// it through ServicoArmazenamentoXml.
namespace korva::integracoes {

// Key of QSettings("Marvessa", "preferencias") with the service's SOAP address.
inline constexpr const char* kChaveEnderecoArmazenamentoXml = "ArmazenamentoXml/EnderecoSoap";
// Limit of one call; the caller's window waits for it.
inline constexpr int kTempoLimiteArmazenamentoMs = 20000;

// XmlArmazenado of the service at that SOAP address.
quint8 XmlArmazenadoSoap(const QString& endereco, const QString& grupo, const QString& chave);
// Key of the largest reply taken, in bytes; a longer one is refused while it
// arrives (default 64 MiB).
inline constexpr const char* kChaveTamanhoMaximoArmazenamentoXml = "ArmazenamentoXml/TamanhoMaximoResposta";
inline constexpr qint64 kTamanhoMaximoRespostaArmazenamentoPadrao = 64LL * 1024 * 1024;
qint64 TamanhoMaximoRespostaArmazenamentoXml();

// The configured SOAP address; empty when none is set.
QString EnderecoArmazenamentoXml();

// Binds a client to Addr, or to the configured address when Addr is empty.
// Only the SOAP address is supported (UseWSDL must be false): the system's
// callers never bind through the service description.
std::unique_ptr<IXRD> GetIXRD(bool UseWSDL = false, const QString& Addr = {});

}  // namespace korva::integracoes
