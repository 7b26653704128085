-- Number ranges of CT-e voided at the tax authority per emitting transporter.
CREATE TABLE korva_fis.cte_inutilizacao (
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
CREATE SEQUENCE korva_fis.sq_cte_inutilizacao;
