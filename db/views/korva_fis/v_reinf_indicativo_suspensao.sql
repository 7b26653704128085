-- Indicative codes of a suspension of a tax's exigibility (REINF processes).
CREATE OR REPLACE VIEW korva_fis.v_reinf_indicativo_suspensao (codigo, descricao) AS
    VALUES ('01'::varchar(2), 'Liminar em Mandado de Segurança'::varchar(120)),
           ('02', 'Depósito Judicial do Montante Integral'),
           ('03', 'Depósito Administrativo do Montante Integral'),
           ('04', 'Antecipação de Tutela'),
           ('05', 'Liminar em Medida Cautelar'),
           ('08', 'Sentença em Mandado de Segurança Favorável ao Contribuinte'),
           ('09', 'Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF'),
           ('10', 'Acórdão do TRF Favorável ao Contribuinte'),
           ('11', 'Acórdão do STJ em Recurso Especial Favorável ao Contribuinte'),
           ('12', 'Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte'),
           ('13', 'Sentença 1ª instância não transitada em julgado com efeito suspensivo'),
           ('90', 'Decisão Definitiva a favor do contribuinte'),
           ('92', 'Sem suspensão da exigibilidade');

GRANT SELECT ON korva_fis.v_reinf_indicativo_suspensao TO korva_user;
