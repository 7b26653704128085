-- Voided number ranges of NF-e, NFS-e and CT-e; the NFS-e series of a company
-- and the carriers that issue CT-e.
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS serie_nfse varchar(5);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS gerar_conhecimento_transporte numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS korva_mat.inutilizacao_nfe (
    id_inutilizacao_nfe  numeric PRIMARY KEY,
    serie                varchar(5),
    numero_inicial       numeric,
    numero_final         numeric,
    data_criacao         timestamp,
    usuario_criacao      varchar(30),
    motivo               varchar(255),
    codigo_empresa       numeric,
    numero_protocolo     varchar(30),
    indicador_operacao   numeric(1)
);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_inutilizacao_nfe;

CREATE TABLE IF NOT EXISTS korva_fis.cte_inutilizacao (
    id_cte_inutilizacao  numeric PRIMARY KEY,
    serie                varchar(5),
    numero_inicial       numeric,
    numero_final         numeric,
    data_criacao         timestamp,
    usuario_criacao      varchar(30),
    motivo               varchar(255),
    codigo_empresa       numeric,
    numero_protocolo     varchar(30),
    id_entidade_emit     numeric
);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_cte_inutilizacao;
