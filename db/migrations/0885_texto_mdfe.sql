-- The MDF-e text: the manifest's columns, its child tables, the issuer's
-- complement and e-mail and the technical responsible of the e-document settings.
SELECT korva.cria_esquema('pkg_mdfe');
ALTER TABLE korva_fis.empresa
    ADD COLUMN IF NOT EXISTS complemento varchar(60),
    ADD COLUMN IF NOT EXISTS email       varchar(200);
ALTER TABLE korva_nfe.parametros
    ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico    varchar(18),
    ADD COLUMN IF NOT EXISTS contato_resp_tecnico varchar(60),
    ADD COLUMN IF NOT EXISTS email_resp_tecnico   varchar(60),
    ADD COLUMN IF NOT EXISTS fone_resp_tecnico    varchar(20);
ALTER TABLE korva_fis.mdfe
    ADD COLUMN IF NOT EXISTS situacao_fechamento      varchar(1),
    ADD COLUMN IF NOT EXISTS numero_mdfe              numeric,
    ADD COLUMN IF NOT EXISTS serie                    numeric,
    ADD COLUMN IF NOT EXISTS chave_acesso             varchar(44),
    ADD COLUMN IF NOT EXISTS chave_acesso_digito      numeric(1),
    ADD COLUMN IF NOT EXISTS data_emissao             timestamp(0),
    ADD COLUMN IF NOT EXISTS forma_emissao            numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_ambiente            numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_emitente            numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_transportador       varchar(3),
    ADD COLUMN IF NOT EXISTS modalidade_transporte    numeric(1),
    ADD COLUMN IF NOT EXISTS processo_emissao         numeric(1),
    ADD COLUMN IF NOT EXISTS processo_emissao_versao  varchar(20),
    ADD COLUMN IF NOT EXISTS uf_carregamento_inicial  varchar(2),
    ADD COLUMN IF NOT EXISTS uf_descarregamento_final varchar(2),
    ADD COLUMN IF NOT EXISTS total_valor_mercadoria_transp numeric(15,2),
    ADD COLUMN IF NOT EXISTS total_unidade_medida_carga varchar(2),
    ADD COLUMN IF NOT EXISTS total_peso_bruto_carga   numeric(15,4),
    ADD COLUMN IF NOT EXISTS informacao_fisco         varchar(2000),
    ADD COLUMN IF NOT EXISTS informacao_complementar  varchar(5000),
    ADD COLUMN IF NOT EXISTS tipo_carga               numeric(2),
    ADD COLUMN IF NOT EXISTS produto_predominante     varchar(120),
    ADD COLUMN IF NOT EXISTS cean                     varchar(14),
    ADD COLUMN IF NOT EXISTS id_classificacao_fiscal  numeric,
    ADD COLUMN IF NOT EXISTS cep_inicial              varchar(10),
    ADD COLUMN IF NOT EXISTS cep_final                varchar(10),
    ADD COLUMN IF NOT EXISTS arquivo_tx2              text;
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe_numero_lote;
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_ciot (
    id_mdfe_ciot          numeric PRIMARY KEY,
    id_mdfe               numeric NOT NULL,
    registro_ciot         varchar(12),
    cnpj_responsavel_ciot varchar(18)
);
CREATE INDEX IF NOT EXISTS mdfe_ciot_mdfe ON korva_fis.mdfe_ciot (id_mdfe);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_componentes_pag_frete (
    id_mdfe_componentes_pag_frete numeric PRIMARY KEY,
    id_mdfe_pagamento_frete       numeric NOT NULL,
    tipo_componente               numeric(2),
    valor                         numeric(15,2),
    descricao                     varchar(100)
);
CREATE INDEX IF NOT EXISTS mdfe_componentes_pag_frete_pag ON korva_fis.mdfe_componentes_pag_frete (id_mdfe_pagamento_frete);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_contratante (
    id_mdfe_contratante   numeric PRIMARY KEY,
    id_mdfe               numeric NOT NULL,
    cpf                   varchar(11),
    cnpj                  varchar(18),
    nome                  varchar(60),
    id_estrangeiro        varchar(20),
    numero_contrato       varchar(20),
    valor_global_contrato numeric(15,2)
);
CREATE INDEX IF NOT EXISTS mdfe_contratante_mdfe ON korva_fis.mdfe_contratante (id_mdfe);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_documento (
    id_mdfe_documento            numeric PRIMARY KEY,
    id_mdfe                      numeric NOT NULL,
    modelo_tipo                  numeric(1) NOT NULL,
    -- korva_fin.cidade.id_cidade
    municipio_descarregamento_id numeric NOT NULL,
    id_cte                       numeric,
    id_nota_fiscal               numeric,
    -- The key typed on the row (a document of another issuer).
    chave_acesso                 varchar(44),
    numero_documento             numeric,
    serie                        varchar(3),
    data_emissao                 date,
    valor                        numeric(15,2),
    -- Paper NF: the issuer's CNPJ and SUFRAMA PIN.
    cnpj                         varchar(18),
    pin_suframa                  varchar(9)
);
-- Its index on the municipality comes in 0920, once an older table has the column.
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_lacre (
    id_mdfe_lacre numeric PRIMARY KEY,
    id_mdfe       numeric NOT NULL,
    numero_lacre  varchar(20) NOT NULL
);
CREATE INDEX IF NOT EXISTS mdfe_lacre_mdfe ON korva_fis.mdfe_lacre (id_mdfe);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_local_carregamento (
    id_mdfe_local_carregamento numeric PRIMARY KEY,
    id_mdfe                    numeric NOT NULL,
    id_cidade                  numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS mdfe_local_carregamento_mdfe ON korva_fis.mdfe_local_carregamento (id_mdfe);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_motorista (
    id_mdfe_motorista numeric PRIMARY KEY,
    id_mdfe           numeric NOT NULL,
    nome              varchar(60),
    cpf               varchar(11)
);
CREATE INDEX IF NOT EXISTS mdfe_motorista_mdfe ON korva_fis.mdfe_motorista (id_mdfe);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_pagamento_frete (
    id_mdfe_pagamento_frete        numeric PRIMARY KEY,
    id_mdfe                        numeric NOT NULL,
    -- korva_ven.entidade (tipo_entidade 'F', 'J' or 'E')
    id_entidade                    numeric,
    nome                           varchar(60),
    valor_contrato                 numeric(15,2),
    transporte_alto_desempenho     numeric(1),
    tipo_pagamento                 numeric(1),
    chave_pix                      varchar(60),
    codigo_banco                   numeric(3),
    agencia                        varchar(5),
    agencia_digito                 varchar(1),
    cnpj_ipef                      varchar(18),
    valor_adiantamento             numeric(15,2),
    permite_antecipar_adiantamento numeric(1),
    antecipacao_parcela            numeric(1)
);
CREATE INDEX IF NOT EXISTS mdfe_pagamento_frete_mdfe ON korva_fis.mdfe_pagamento_frete (id_mdfe);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_pagamento_prazo (
    id_mdfe_pagamento_prazo numeric PRIMARY KEY,
    id_mdfe_pagamento_frete numeric NOT NULL,
    data_vencimento         date,
    valor                   numeric(15,2)
);
CREATE INDEX IF NOT EXISTS mdfe_pagamento_prazo_pag ON korva_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_frete);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_seguro (
    id_mdfe_seguro     numeric PRIMARY KEY,
    id_mdfe            numeric NOT NULL,
    responsavel_seguro numeric(1),
    cnpj_responsavel   varchar(18),
    nome_seguradora    varchar(30),
    cnpj_seguradora    varchar(18),
    numero_apolice     varchar(20)
);
CREATE INDEX IF NOT EXISTS mdfe_seguro_mdfe ON korva_fis.mdfe_seguro (id_mdfe);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_seguro_averbacao (
    id_mdfe_seguro_averbacao numeric PRIMARY KEY,
    id_mdfe_seguro           numeric NOT NULL,
    numero_averbacao         varchar(40)
);
CREATE INDEX IF NOT EXISTS mdfe_seguro_averbacao_seguro ON korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_uf_percurso (
    id_mdfe_uf_percurso numeric PRIMARY KEY,
    id_mdfe             numeric NOT NULL,
    uf                  varchar(2) NOT NULL
);
CREATE INDEX IF NOT EXISTS mdfe_uf_percurso_mdfe ON korva_fis.mdfe_uf_percurso (id_mdfe);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_vale_pedagio (
    id_mdfe_vale_pedagio numeric PRIMARY KEY,
    id_mdfe              numeric NOT NULL,
    cnpj_fornecedor      varchar(18),
    cnpj_pagador         varchar(18),
    numero_compra        varchar(20),
    valor                numeric(15,2),
    tipo                 varchar(2),
    -- The vehicle combination category the voucher was bought for.
    combinacao_veicular  numeric(2)
);
CREATE INDEX IF NOT EXISTS mdfe_vale_pedagio_mdfe ON korva_fis.mdfe_vale_pedagio (id_mdfe);
CREATE TABLE IF NOT EXISTS korva_fis.mdfe_veiculo (
    id_mdfe_veiculo        numeric PRIMARY KEY,
    id_mdfe                numeric NOT NULL,
    sequencia              numeric(1) NOT NULL CHECK (sequencia BETWEEN 1 AND 4),
    codigo                 varchar(10),
    placa                  varchar(7),
    tara                   numeric(6),
    capacidade_kg          numeric(6),
    capacidade_m3          numeric(3),
    rntrc                  varchar(8),
    outro_proprietario     numeric(1) DEFAULT 0,
    proprietario_tipo      varchar(1),
    proprietario_cpf_cnpj  varchar(18),
    proprietario_rntrc     varchar(8),
    proprietario_nome      varchar(60),
    proprietario_ie        varchar(18),
    proprietario_uf        varchar(2),
    tipo_rodado            varchar(2),
    tipo_carroceria        varchar(2),
    uf                     varchar(2),
    UNIQUE (id_mdfe, sequencia)
);
