-- Electricity connection types.
CREATE OR REPLACE VIEW korva_fis.v_tipo_ligacao (codigo, descricao) AS
    VALUES ('01'::varchar(2), 'Monofásico'::varchar(60)),
           ('02', 'Bifásico'),
           ('03', 'Trifásico');
