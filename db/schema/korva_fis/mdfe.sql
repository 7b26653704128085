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
    chave_acesso_digito      numeric(1),
    data_emissao             timestamp(0),
    -- 1 normal, 2 contingency.
    forma_emissao            numeric(1),
    -- 1 production, 2 testing.
    tipo_ambiente            numeric(1),
    -- 1 carrier, 2 own cargo, 3 CT-e of the carrier in the manifest.
    tipo_emitente            numeric(1),
    -- 'ETC', 'TAC' or 'CTC'.
    tipo_transportador       varchar(3),
    modalidade_transporte    numeric(1),
    processo_emissao         numeric(1),
    processo_emissao_versao  varchar(20),
    uf_carregamento_inicial  varchar(2),
    uf_descarregamento_final varchar(2),
    total_valor_mercadoria_transp numeric(15,2),
    -- '01' kg, '02' t.
    total_unidade_medida_carga varchar(2),
    total_peso_bruto_carga   numeric(15,4),
    informacao_fisco         varchar(2000),
    informacao_complementar  varchar(5000),
    -- The predominant product.
    tipo_carga               numeric(2),
    produto_predominante     varchar(120),
    cean                     varchar(14),
    id_classificacao_fiscal  numeric,
    cep_inicial              varchar(10),
    cep_final                varchar(10),
    -- The last text built for the manager.
    arquivo_tx2              text
);

-- One batch number per send, shared by the manifests of the batch.
CREATE SEQUENCE korva_fis.sq_mdfe_numero_lote;
