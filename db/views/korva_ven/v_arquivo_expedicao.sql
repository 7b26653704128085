-- The fields of the expedition layouts.
CREATE OR REPLACE VIEW korva_ven.v_arquivo_expedicao AS
    SELECT c.id_layout_arquivo_exp_rec, c.campo, c.formato, c.ordem
      FROM korva_ven.layout_exp_rec_campos c
      JOIN korva_ven.layout_arquivo_exp_rec l ON l.id_layout_arquivo_exp_rec = c.id_layout_arquivo_exp_rec
     WHERE l.expedicao = 1;

GRANT SELECT ON korva_ven.v_arquivo_expedicao TO korva_user;
