-- Electronic cargo manifests (MDF-e) of a company.
CREATE TABLE korva_fis.mdfe (
    id_mdfe                  numeric PRIMARY KEY,
    codigo_empresa           numeric NOT NULL,
    -- The document model; 58 when empty.
    modelo_codigo_documento  varchar(2),
    situacao_mdfe            varchar(1),
    -- 'F' once the manifest's load is closed (only such manifests are listed).
    situacao_fechamento      varchar(1),
    numero_mdfe              numeric,
    serie                    numeric,
    chave_acesso             varchar(44),
    data_emissao             timestamp(0),
    -- 1 normal, 2 contingency.
    forma_emissao            numeric(1),
    -- 1 carrier, 2 own cargo, 3 CT-e of the carrier in the manifest.
    tipo_emitente            numeric(1),
    total_valor_mercadoria_transp numeric(15,2),
    emitente_id_entidade     numeric,
    -- The romaneio (a master romaneio's manifest serves its children) and the
    -- trip the manifest carries.
    sequencial_romaneio      numeric,
    id_cte_viagem            numeric,
    data_autorizacao         timestamp(0),
    numero_protocolo         varchar(20),
    usuario_criacao          varchar(30),
    usuario_cancelamento     varchar(30),
    data_cancelamento        timestamp(0),
    -- What the cancellation event sent and the protocol the service gave it.
    justificativa_cancelamento    varchar(255),
    numero_protocolo_cancelamento varchar(20),
    contingencia_data             date,
    contingencia_justificativa    varchar(255),
    usuario_transmissao           varchar(30),
    arquivo_mdfe                  text,
    xml_cancelamento              text,
    data_encerramento             timestamp(0),
    numero_protocolo_encerramento varchar(20),
    usuario_encerramento          varchar(30),
    chave_acesso_digito           numeric(1),
    tipo_ambiente                 numeric(1),
    tipo_transportador            varchar(3),
    modalidade_transporte         numeric(1),
    processo_emissao              numeric(1),
    processo_emissao_versao       varchar(20),
    uf_carregamento_inicial       varchar(2),
    uf_descarregamento_final      varchar(2),
    total_unidade_medida_carga    varchar(2),
    total_peso_bruto_carga        numeric(15,4),
    informacao_fisco              varchar(2000),
    informacao_complementar       varchar(5000),
    tipo_carga                    numeric(2),
    produto_predominante          varchar(120),
    cean                          varchar(14),
    id_classificacao_fiscal       numeric,
    cep_inicial                   varchar(10),
    cep_final                     varchar(10),
    arquivo_tx2                   text
);

CREATE INDEX mdfe_romaneio ON korva_fis.mdfe (sequencial_romaneio);
CREATE INDEX mdfe_viagem ON korva_fis.mdfe (id_cte_viagem);

-- One batch number per send, shared by the manifests of the batch.
CREATE SEQUENCE korva_fis.sq_mdfe_numero_lote;
