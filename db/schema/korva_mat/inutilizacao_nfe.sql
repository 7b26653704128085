-- Number ranges of NF-e and NFS-e voided at the tax authority; a row without
-- protocol is a request still waiting for the authority's answer.
CREATE TABLE korva_mat.inutilizacao_nfe (
    id_inutilizacao_nfe  numeric PRIMARY KEY,
    serie                varchar(5),
    numero_inicial       numeric,
    numero_final         numeric,
    data_criacao         timestamp,
    usuario_criacao      varchar(30),
    motivo               varchar(255),
    codigo_empresa       numeric,
    numero_protocolo     varchar(30),
    -- 0 entry documents, 1 exit documents.
    indicador_operacao   numeric(1)
);
CREATE SEQUENCE korva_mat.sq_inutilizacao_nfe;
