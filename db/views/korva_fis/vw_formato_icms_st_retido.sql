-- Formats of a retained ICMS-ST value; 1 and 2 carry the retained value into the item's ST value.
CREATE OR REPLACE VIEW korva_fis.vw_formato_icms_st_retido (codigo, descricao) AS
    VALUES (1::numeric(1), 'ICMS ST retido anteriormente'::varchar(80)),
           (2, 'ICMS ST apurado no momento da entrada no estabelecimento');
