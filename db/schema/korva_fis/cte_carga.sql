-- Cargo quantities of a CT-e.
CREATE TABLE korva_fis.cte_carga (
    id_cte_carga     numeric PRIMARY KEY,
    id_cte           numeric NOT NULL,
    -- '00' m3, '01' kg, '02' ton, '03' unit, '04' litre, '05' MMBTU
    codigo_unidade   varchar(2),
    tipo_medida      varchar(20),
    quantidade       numeric(15,4)
);

CREATE INDEX cte_carga_cte ON korva_fis.cte_carga (id_cte);
