-- ICMS groups; OBSERVACAO goes into the extra information of the NF-e text
-- of the invoices whose products are in the group.
CREATE TABLE korva_fis.grupo_icms (
    id_grupo_icms numeric PRIMARY KEY,
    descricao     varchar(100),
    observacao    varchar(255)
);
