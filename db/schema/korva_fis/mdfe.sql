-- Electronic cargo manifests (MDF-e) of a company.
CREATE TABLE korva_fis.mdfe (
    id_mdfe                  numeric PRIMARY KEY,
    codigo_empresa           numeric NOT NULL,
    -- The document model; 58 when empty.
    modelo_codigo_documento  varchar(2),
    situacao_mdfe            varchar(1),
    -- Identity of the manifest, read by its send and by the page.
    numero_mdfe              numeric,
    serie                    numeric,
    chave_acesso             varchar(44),
    sequencial_romaneio      numeric,
    emitente_id_entidade     numeric,
    -- 1 normal, 2 contingency; the date and reason only in contingency.
    forma_emissao            numeric(1),
    contingencia_data        date,
    contingencia_justificativa varchar(255),
    usuario_transmissao      varchar(30),
    data_autorizacao         timestamp(0),
    numero_protocolo         varchar(20),
    -- The authorised XML as the manager returns it.
    arquivo_mdfe             text,
    usuario_cancelamento     varchar(30),
    xml_cancelamento         text,
    data_cancelamento        timestamp(0),
    data_encerramento        timestamp(0),
    numero_protocolo_encerramento varchar(20),
    usuario_encerramento     varchar(30)
);
